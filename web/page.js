// The page's layer over the form (web/PageForm.h): it builds the controls the form's
// design names, turns clicks, taps and keys into calls on the form and draws the
// view that comes back. QuizModule and quizWasm come before it in the same file.
"use strict";
(function () {
  if (typeof WebAssembly !== "object" || typeof Promise !== "function") return;

  var form, design, blocks = [], Label11, Panel1, BitBtn1, Button1, announcers, nextAnnouncer = 0;

  function element(tag, className, parent) {
    var made = document.createElement(tag);
    if (className) made.className = className;
    if (parent) parent.appendChild(made);
    return made;
  }

  function place(node, bounds, sized) {
    node.classList.add("placed");
    node.style.setProperty("--l", bounds[0] + "px");
    node.style.setProperty("--t", bounds[1] + "px");
    node.style.setProperty("--w", bounds[2] + "px");
    node.style.setProperty("--h", bounds[3] + "px");
    if (sized) node.classList.add("sized");
  }

  function font(node, style) {
    node.style.fontSize = style.size + "px";
    node.style.fontWeight = style.bold ? "bold" : "normal";
    node.style.color = style.colour;
  }

  // The tick and the cross have round ends, the cancel cross flat ones.
  function svg(size, lines, stroke, colour, cap) {
    var ns = "http://www.w3.org/2000/svg";
    var picture = document.createElementNS(ns, "svg");
    picture.setAttribute("viewBox", "0 0 " + size + " " + size);
    picture.setAttribute("width", size);
    picture.setAttribute("height", size);
    picture.setAttribute("aria-hidden", "true");
    picture.setAttribute("focusable", "false");
    lines.forEach(function (line) {
      var drawn = document.createElementNS(ns, "line");
      ["x1", "y1", "x2", "y2"].forEach(function (name, i) { drawn.setAttribute(name, line[i]); });
      drawn.setAttribute("stroke", colour);
      drawn.setAttribute("stroke-width", stroke);
      drawn.setAttribute("stroke-linecap", cap);
      picture.appendChild(drawn);
    });
    return picture;
  }

  // Where each keyboard stop of the form stands on the page, and back.
  function elementOf(stop) {
    if (stop.target === "option") return blocks[stop.block].radios[stop.option];
    return {Label11: Label11, BitBtn1: BitBtn1, Button1: Button1}[stop.target];
  }

  function stopOf(node) {
    if (!node || !node.dataset || !node.dataset.stop) return null;
    return {target: node.dataset.stop, block: Number(node.dataset.block || -1),
            option: Number(node.dataset.option || -1)};
  }

  function build(root) {
    var d = design;
    root.style.setProperty("--window-w", d.window[2] + "px");
    root.style.setProperty("--window-h", (d.extent[3] + d.extent[1] + 16) + "px");
    root.style.setProperty("--indicator", d.indicator + "px");
    root.style.setProperty("--caption-inset", d.captionInset + "px");
    root.style.setProperty("--caption-margin", d.captionMargin + "px");
    root.style.setProperty("--light", d.light);
    root.style.setProperty("--shadow", d.shadow);
    root.style.setProperty("--ink", d.font.colour);
    root.style.backgroundColor = d.colour;
    root.style.fontFamily = "'" + d.face + "', Arial, sans-serif";
    root.style.fontSize = d.font.size + "px";
    document.body.style.backgroundColor = d.colour;

    var Label1 = element("h1", "Label1", root);
    Label1.textContent = d.Label1.text;
    place(Label1, d.Label1.bounds, false);
    font(Label1, d.Label1.font);

    d.blocks.forEach(function (b, q) {
      var block = element("fieldset", "block", root);
      place(block, b.bounds, true);
      var legend = element("legend", null, block);
      legend.textContent = b.caption;
      var verdict = element("span", null, block);
      verdict.id = "verdict" + (q + 1);
      verdict.hidden = true;
      legend.style.lineHeight = d.lineHeight + "px";
      var frame = element("div", "frame", block);
      frame.style.top = d.frameTop + "px";
      var cells = element("div", "cells", block);
      var radios = b.options.map(function (o, i) {
        var option = element("label", "option", cells);
        option.style.setProperty("--l", o.cell[0] + "px");
        option.style.setProperty("--t", o.cell[1] + "px");
        option.style.setProperty("--w", o.cell[2] + "px");
        option.style.setProperty("--h", o.cell[3] + "px");
        var radio = element("input", null, option);
        radio.type = "radio";
        radio.name = "block" + (q + 1);
        radio.value = String(i);
        radio.setAttribute("aria-label", o.name);
        radio.dataset.stop = "option";
        radio.dataset.block = q;
        radio.dataset.option = i;
        element("span", null, option).textContent = o.text;
        radio.addEventListener("click", function () { show(form.click(stopOf(radio))); });
        return radio;
      });
      // Inside its block, so that the tick or cross goes wherever the block goes.
      var mark = element("span", "mark", block);
      mark.setAttribute("role", "img");
      blocks.push({fieldset: block, radios: radios, mark: mark, verdict: verdict});
    });

    Label11 = element("button", "Label11", root);
    Label11.type = "button";
    Label11.textContent = d.Label11.text;
    Label11.dataset.stop = "Label11";
    place(Label11, d.Label11.bounds, false);
    font(Label11, d.Label11.font);
    Label11.style.backgroundColor = d.Label11.colour || d.colour;
    var help = element("span", null, root);
    help.id = "Label11-help";
    help.hidden = true;
    help.textContent = d.Label11.help;
    Label11.setAttribute("aria-describedby", help.id);
    // The browser would focus the button as it is pressed; the form says where the focus goes.
    Label11.addEventListener("mousedown", function (event) { event.preventDefault(); });
    Label11.addEventListener("click", function () { show(form.click(stopOf(Label11))); });

    var actions = element("div", "actions", root);
    Panel1 = element("div", "Panel1", actions);
    place(Panel1, d.Panel1.bounds, true);
    font(Panel1, d.Panel1.font);
    Panel1.style.backgroundColor = d.Panel1.background;
    Panel1.textContent = d.Panel1.text;

    BitBtn1 = element("button", "BitBtn1", actions);
    BitBtn1.type = "button";
    place(BitBtn1, d.BitBtn1.bounds, true);
    var glyph = d.BitBtn1.glyph;
    var cross = svg(glyph.size, glyph.lines, glyph.stroke, glyph.colour, "butt");
    cross.style.marginRight = glyph.gap + "px";
    BitBtn1.appendChild(cross);
    element("span", null, BitBtn1).textContent = d.BitBtn1.text;
    BitBtn1.dataset.stop = "BitBtn1";
    BitBtn1.addEventListener("click", function () { show(form.click(stopOf(BitBtn1))); });

    Button1 = element("button", "Button1", actions);
    Button1.type = "button";
    Button1.textContent = d.Button1.text;
    place(Button1, d.Button1.bounds, true);
    Button1.dataset.stop = "Button1";
    Button1.addEventListener("click", function () { show(form.click(stopOf(Button1))); });

    announcers = [0, 1].map(function () {
      var live = element("div", "announcer", root);
      live.setAttribute("aria-live", "polite");
      return live;
    });
  }

  function showVerdict(block, b) {
    block.fieldset.style.backgroundColor = b.fill || design.colour;
    var node = block.mark, mark = b.mark;
    node.textContent = "";
    if (!mark) {
      node.style.display = "none";
      return;
    }
    place(node, mark.bounds, true);
    node.setAttribute("aria-label", mark.name);
    node.appendChild(svg(mark.bounds[2], mark.lines, mark.stroke, design.font.colour, "round"));
    node.style.display = "block";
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
      var b = view.blocks[change.block], block = blocks[change.block];
      switch (change.what) {
      case "selection":
        block.radios.forEach(function (radio, i) { radio.checked = i === b.itemIndex; });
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

  // What a key presses: the control's handler, without the focus a click would move.
  function act(stop) {
    switch (stop.target) {
    case "option": return form.selectOption(stop.block, stop.option);
    case "Label11": return form.showTally();
    case "BitBtn1": return form.resetTest();
    default: return form.finishTest();
    }
  }

  var pressed = {};
  function onKeyDown(event) {
    if (event.isComposing) return;
    var used = form.key(event.key, event.code, event, stopOf(document.activeElement));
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

  var controls = {
    focusStop: function (stop) { elementOf(stop).focus(); },
    clickStop: function (stop) { show(act(stop)); },
    bringIntoView: function (stop) { elementOf(stop).scrollIntoView({block: "nearest", inline: "nearest"}); },
    showView: show
  };

  function start(Module) {
    form = new Module.PageForm(controls);
    design = form.design();
    var root = document.getElementById("window");
    build(root);
    var wide = window.matchMedia("(min-width: " + design.window[2] + "px)");
    var fit = function () { document.documentElement.classList.toggle("designed", wide.matches); };
    fit();
    if (wide.addEventListener) wide.addEventListener("change", fit);
    else wide.addListener(fit);
    show(form.view());
    root.hidden = false;
    document.addEventListener("keydown", onKeyDown, true);
    document.addEventListener("keyup", onKeyUp, true);
    BitBtn1.focus({preventScroll: true});
    document.documentElement.dataset.ready = "true";
    document.documentElement.classList.remove("starting");
    if (window.performance && performance.mark) performance.mark("answerable");
  }

  // Whatever stops the start leaves the sentence, never a form that does nothing.
  function fail() {
    document.getElementById("window").hidden = true;
    document.documentElement.classList.remove("starting");
  }

  try {
    var bytes = Uint8Array.from(atob(quizWasm), function (c) { return c.charCodeAt(0); });
    QuizModule({wasmBinary: bytes}).then(start).catch(fail);
  } catch (error) {
    fail();
  }
})();
