"""What a zoom step must show, on either window layer: block 1's size says the step,
every box is compared with the window as it opened, places follow the design's edges:
from the literal table (tests/ExpectedPlaces.inc) at the steps it holds, else each edge
times the step."""

from harness import expected
from harness.checks import RowFailed, require_near
from harness.rules import zoomed_box


def _places(design, percent, quiz):
    """{control name: box} at percent: the table's rows for quiz, else the design's edges zoomed."""
    table = expected.places(quiz, percent) if quiz else {}
    if table:
        return table
    places = {"RadioGroup%d" % (q + 1): zoomed_box(block["bounds"], percent)
              for q, block in enumerate(design["blocks"])}
    for name in ("Panel1", "BitBtn1", "Button1", "Label1", "Label11"):
        places[name] = zoomed_box(design[name]["bounds"], percent)
    return places


def geometry(view):
    """Every box the window shows, to compare before and after a zoom; of the tally line,
    whose size follows its text, the corner."""
    boxes = [view.outer, view.client, view.Label1.rect, view.Panel1.rect, view.BitBtn1.rect, view.Button1.rect,
             view.Label11.rect[:2]]
    for frame, options in view.blocks:
        boxes += [frame.rect] + [option.rect for option in options]
    return [tuple(b) for b in boxes]


def tolerance(percent):
    """Whole steps place every edge exactly; the others may round an edge either way."""
    return 0 if percent % 100 == 0 else 1


def shows(design, view, percent, quiz=None):
    """Block 1 at the size the step gives it."""
    want = _places(design, percent, quiz)["RadioGroup1"][2:]
    return all(abs(a - b) <= tolerance(percent) for a, b in zip(view.blocks[0][0].rect[2:], want))


def check_places(design, view, percent, quiz=None):
    """Every block and button where the zoom puts it, from block 1's corner (the contents
    may have scrolled)."""
    places = _places(design, percent, quiz)
    ox = view.blocks[0][0].rect[0] - places["RadioGroup1"][0]
    oy = view.blocks[0][0].rect[1] - places["RadioGroup1"][1]

    def place(name):
        x, y, w, h = places[name]
        return ox + x, oy + y, w, h

    for q, (frame, _) in enumerate(view.blocks):
        require_near("block %d at %d%%" % (q + 1, percent), frame.rect, place("RadioGroup%d" % (q + 1)),
                     tolerance(percent))
    for name in ("Panel1", "BitBtn1", "Button1"):
        require_near("%s at %d%%" % (name, percent), getattr(view, name).rect, place(name), tolerance(percent))
    for name in ("Label1", "Label11"):
        require_near("%s corner at %d%%" % (name, percent), getattr(view, name).rect[:2], place(name)[:2],
                     tolerance(percent))


def laid_out(design, view, percent, quiz=None):
    """Block 1 at the step's size and every control at its zoomed place: a window read while
    it moves its controls one by one shows a block holding a neighbour's options."""
    if not shows(design, view, percent, quiz):
        return False
    if [len(options) for _, options in view.blocks] != [len(block["options"]) for block in design["blocks"]]:
        return False
    try:
        check_places(design, view, percent, quiz)
    except RowFailed:
        return False
    return True
