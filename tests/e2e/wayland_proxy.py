"""A Wayland socket between one client and the compositor that passes every message on,
file descriptors included, and can add events of its own: headless weston has no input
devices, so a close that a learner would ask for on a window's title bar is added here,
as the xdg_toplevel.close event the compositor itself sends."""

import array
import os
import selectors
import socket
import struct
import threading

XDG_TOPLEVEL_CLOSE = 1  # event opcode in xdg-shell
MAX_FDS = 28  # libwayland's own limit per message batch


def _receive(sock):
    fds = array.array("i")
    data, ancillary, _, _ = sock.recvmsg(65536, socket.CMSG_SPACE(MAX_FDS * fds.itemsize))
    for level, kind, payload in ancillary:
        if level == socket.SOL_SOCKET and kind == socket.SCM_RIGHTS:
            fds.frombytes(payload[: len(payload) - len(payload) % fds.itemsize])
    return data, list(fds)


def _send(sock, data, fds):
    ancillary = [(socket.SOL_SOCKET, socket.SCM_RIGHTS, array.array("i", fds))] if fds else []
    sent = sock.sendmsg([data], ancillary)
    for fd in fds:
        os.close(fd)
    if sent < len(data):
        sock.sendall(data[sent:])


class WaylandProxy:
    def __init__(self, listen_path, compositor_path):
        self._listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._listener.bind(listen_path)
        self._listener.listen(1)
        self._compositor_path = compositor_path
        self._wake_read, self._wake_write = socket.socketpair()
        self._lock = threading.Lock()
        self._events = []
        self._stopping = False
        self._thread = threading.Thread(target=self._run, daemon=True)
        self._thread.start()

    def close_toplevel(self, toplevel_id):
        self._add_event(struct.pack("=II", toplevel_id, (8 << 16) | XDG_TOPLEVEL_CLOSE))

    def stop(self):
        self._stopping = True
        self._wake_write.send(b"x")
        self._thread.join(5)

    def _add_event(self, message):
        with self._lock:
            self._events.append(message)
        self._wake_write.send(b"x")

    def _run(self):
        client, _ = self._listener.accept()
        compositor = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        compositor.connect(self._compositor_path)
        selector = selectors.DefaultSelector()
        selector.register(client, selectors.EVENT_READ, "client")
        selector.register(compositor, selectors.EVENT_READ, "compositor")
        selector.register(self._wake_read, selectors.EVENT_READ, "wake")
        partial, held_fds = b"", []  # from the compositor: added events go in between whole messages
        while not self._stopping:
            for key, _ in selector.select():
                if key.data == "wake":
                    self._wake_read.recv(64)
                elif key.data == "client":
                    data, fds = _receive(client)
                    if not data:
                        return
                    _send(compositor, data, fds)
                else:
                    data, fds = _receive(compositor)
                    if not data:
                        return
                    partial += data
                    held_fds += fds
                    whole = 0
                    while len(partial) - whole >= 8:
                        size = struct.unpack_from("=I", partial, whole + 4)[0] >> 16
                        if size < 8 or len(partial) - whole < size:
                            break
                        whole += size
                    if whole:
                        _send(client, partial[:whole], held_fds)
                        partial, held_fds = partial[whole:], []
            if not partial:
                with self._lock:
                    events, self._events = self._events, []
                for event in events:
                    _send(client, event, [])
