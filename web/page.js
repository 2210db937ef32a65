// The page's layer over the form (web/PageForm.h). The controls are in the page's HTML
// from the start: this script attaches to them as soon as they are parsed, turns
// clicks, taps and keys into calls on the form and draws the views that come back.
// What a learner does before the form's module has started waits, in order, and
// reaches the form once it has. The module's script calls quizStart with its bytes.
"use strict";
var quizStart = (function () {
  if (typeof WebAssembly !== "object" || typeof Promise !== "function") return function () {};

  var root = document.getElementById("window"), BitBtn1 = document.getElementById("BitBtn1");
  // A stop's target by its number in the module's calls.
  var TARGETS = ["option", "Label11", "BitBtn1", "Button1"];
  var module = null, waiting = [], pressed = {};
  // What the views change, found when the first is drawn: none is needed to take a click.
  var blocks, Label11, Panel1, Button1, announcers, nextAnnouncer = 0;

  function find() {
    blocks = Array.prototype.map.call(root.querySelectorAll("fieldset"), function (fieldset, q) {
      return {fieldset: fieldset, radios: fieldset.querySelectorAll("input"), mark: fieldset.querySelector(".mark"),
              verdict: document.getElementById("verdict" + (q + 1))};
    });
    Label11 = document.getElementById("Label11");
    Panel1 = document.getElementById("Panel1");
    Button1 = document.getElementById("Button1");
    announcers = root.querySelectorAll(".announcer");
  }

  function elementOf(target, block, option) {
    if (target === 0) return blocks[block].radios[option];
    return [null, Label11, BitBtn1, Button1][target];
  }

  // [target, block, option] of a control at a keyboard stop; [-1, -1, -1] off the stops.
  function stopOf(node) {
    var target = node && node.dataset ? TARGETS.indexOf(node.dataset.stop) : -1;
    if (target < 0) return [-1, -1, -1];
    return [target, Number(node.dataset.block || -1), Number(node.dataset.option || -1)];
  }

  function read(pointer) {
    if (!pointer) return null;
    var bytes = new Uint8Array(module.memory.buffer, pointer), end = bytes.indexOf(0);
    return JSON.parse(new TextDecoder().decode(bytes.subarray(0, end)));
  }

  function showVerdict(block, b) {
    block.fieldset.style.backgroundColor = b.fill;
    block.mark.classList.toggle("right", b.verdict === "right");
    block.mark.classList.toggle("wrong", b.verdict === "wrong");
    if (b.verdict) block.mark.setAttribute("aria-label", b.mark);
    else block.mark.removeAttribute("aria-label");
  }

  function showBlockTexts(block, b) {
    block.fieldset.setAttribute("aria-label", b.name);
    block.verdict.textContent = b.description;
    if (b.description) block.fieldset.setAttribute("aria-describedby", block.verdict.id);
    else block.fieldset.removeAttribute("aria-describedby");
  }

  // Two live regions in turn, so that the same words said twice are heard twice.
  function announce(words) {
    announcers[1 - nextAnnouncer].textContent = "";
    announcers[nextAnnouncer].textContent = words;
    nextAnnouncer = 1 - nextAnnouncer;
  }

  // Only what changed, in the form's order: the grade's colour before its word.
  function show(view) {
    if (!view) return;
    view.changes.forEach(function (change) {
      var b = view.blocks[change[1]], block = blocks[change[1]];
      switch (change[0]) {
      case "selection":
        Array.prototype.forEach.call(block.radios, function (radio, i) { radio.checked = i === b.itemIndex; });
        break;
      case "verdict": showVerdict(block, b); break;
      case "blockTexts": showBlockTexts(block, b); break;
      case "tally": Label11.textContent = view.tally; break;
      case "gradeColour": Panel1.style.color = view.gradeColour; break;
      case "grade": Panel1.textContent = view.grade; break;
      case "announcement": announce(view.announcement); break;
      }
    });
  }

  function click(stop) {
    show(read(module.quiz_click(stop[0], stop[1], stop[2])));
  }

  var MODIFIERS = ["shiftKey", "ctrlKey", "altKey", "metaKey", "repeat"];
  function key(press) {
    var buffer = new Uint8Array(module.memory.buffer, module.quiz_key_text(), 128);
    var written = new TextEncoder().encodeInto(press.key, buffer.subarray(0, 60)).written;
    buffer[written] = 0;
    written += 1 + new TextEncoder().encodeInto(press.code, buffer.subarray(written + 1, 127)).written;
    buffer[written] = 0;
    return module.quiz_key(press.modifiers, press.stop[0], press.stop[1], press.stop[2]) !== 0;
  }

  // Every control's click comes here: an option's own (a click on its text reaches the
  // option as a second click of its own), a button's from anywhere inside it.
  function onClick(event) {
    var stop = stopOf(event.target.closest("[data-stop]"));
    if (stop[0] < 0) return;
    if (module) click(stop);
    else waiting.push({stop: stop});
  }

  function onKeyDown(event) {
    if (event.isComposing) return;
    var modifiers = 0;
    MODIFIERS.forEach(function (name, i) { if (event[name]) modifiers |= 1 << i; });
    var press = {key: event.key, code: event.code, modifiers: modifiers, stop: stopOf(document.activeElement)};
    var used;
    if (module) {
      used = key(press);
    } else {
      // Until the form can say, Tab and the browser's own shortcuts stay the browser's,
      // so that no page ever holds them; every other key waits for the form.
      used = !(event.key === "Tab" || event.code === "Tab" || event.ctrlKey || event.altKey || event.metaKey);
      if (used) waiting.push({press: press});
    }
    pressed[event.code] = used;
    if (used) {
      event.preventDefault();
      event.stopPropagation();
    }
  }

  // A button presses itself on the release of Space: not again when the form took the key.
  function onKeyUp(event) {
    if (pressed[event.code]) {
      event.preventDefault();
      event.stopPropagation();
    }
    pressed[event.code] = false;
  }

  root.addEventListener("click", onClick);
  // The browser would focus the tally line as it is pressed; the form says where the focus goes.
  root.addEventListener("mousedown", function (event) {
    if (event.target.closest(".Label11")) event.preventDefault();
  });
  document.addEventListener("keydown", onKeyDown, true);
  document.addEventListener("keyup", onKeyUp, true);

  var wide = window.matchMedia("(min-width: " + root.dataset.width + "px)");
  var fit = function () { document.documentElement.classList.toggle("designed", wide.matches); };
  fit();
  if (wide.addEventListener) wide.addEventListener("change", fit);
  else wide.addListener(fit);
  if (window.performance && performance.mark) performance.mark("answerable");
  // Обнуление takes the focus as the page is first drawn, or as the form is ready, unless
  // the learner has put it elsewhere: focused now, it would lay the page out before the
  // browser has parsed it all.
  function focusFirst() {
    if (!document.activeElement || document.activeElement === document.body) BitBtn1.focus({preventScroll: true});
  }
  requestAnimationFrame(focusFirst);

  var imports = {
    page: {
      focusStop: function (target, block, option) { elementOf(target, block, option).focus(); },
      bringIntoView: function (target, block, option) {
        elementOf(target, block, option).scrollIntoView({block: "nearest", inline: "nearest"});
      },
      showView: function (pointer) { show(read(pointer)); }
    },
    wasi_snapshot_preview1: {
      proc_exit: function (code) { throw new Error("the form stopped (" + code + ")"); }
    }
  };

  function started(made) {
    module = made.instance.exports;
    module._initialize();
    find();
    show(read(module.quiz_start()));
    waiting.forEach(function (done) {
      if (done.press) key(done.press);
      else click(done.stop);
    });
    waiting = null;
    focusFirst();
    document.documentElement.dataset.ready = "true";
    document.documentElement.classList.remove("starting");
    if (window.performance && performance.mark) performance.mark("form ready");
  }

  // Whatever stops the start leaves the sentence, never a form that does nothing.
  function fail() {
    module = null;
    root.hidden = true;
    document.documentElement.classList.remove("starting");
  }

  return function (base64) {
    setTimeout(function () {
      try {
        var text = atob(base64), bytes = new Uint8Array(text.length);
        for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
        WebAssembly.instantiate(bytes, imports).then(started).catch(fail);
      } catch (error) {
        fail();
      }
    }, 0);
  };
})();
