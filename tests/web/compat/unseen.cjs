// What the page uses that neither checker can see: methods and properties of objects
// whose type eslint-plugin-compat cannot know, option bags, event names, and what the
// page's head says. Each row: the MDN compatibility data key, the text that shows the
// use in the file, and the file. A row whose text the file no longer holds is reported,
// so that the table follows the page.
"use strict";
module.exports = [
  {key: "api.Element.classList", uses: ".classList.", file: "page.js"},
  {key: "api.DOMTokenList.toggle.force_parameter", uses: "classList.toggle(\"designed\", wide.matches)", file: "page.js"},
  {key: "api.HTMLElement.dataset", uses: ".dataset.", file: "page.js"},
  {key: "api.HTMLElement.focus.options_preventScroll_parameter", uses: "focus({preventScroll: true})", file: "page.js"},
  {key: "api.Element.scrollIntoView.options_parameter", uses: "scrollIntoView({block: \"nearest\"", file: "page.js"},
  {key: "api.MediaQueryList.change_event", uses: "wide.addEventListener(\"change\"", file: "page.js"},
  {key: "api.KeyboardEvent.key", uses: "event.key", file: "page.js"},
  {key: "api.KeyboardEvent.code", uses: "event.code", file: "page.js"},
  {key: "api.KeyboardEvent.isComposing", uses: "event.isComposing", file: "page.js"},
  {key: "api.TextEncoder.encodeInto", uses: ".encodeInto(", file: "page.js"},
  {key: "api.TextDecoder.decode", uses: "new TextDecoder().decode(", file: "page.js"},
  {key: "javascript.builtins.TypedArray.indexOf", uses: "bytes.indexOf(0)", file: "page.js"},
  {key: "javascript.builtins.TypedArray.subarray", uses: ".subarray(", file: "page.js"},
  {key: "webassembly.api.instantiate_static", uses: "WebAssembly.instantiate(bytes, imports)", file: "page.js"},
  {key: "api.Performance.mark", uses: "performance.mark(", file: "page.js"},
  {key: "api.Element.closest", uses: ".closest(", file: "page.js"},
  {key: "api.HTMLElement.hidden", uses: ".hidden = ", file: "page.js"},
  {key: "api.Document.securitypolicyviolation_event", uses: "\"securitypolicyviolation\"", file: "page.html"},
  {key: "api.HTMLElement.dataset", uses: "root.dataset.ready", file: "page.html"},
  {key: "http.headers.Content-Security-Policy.script-src.wasm-unsafe-eval", uses: "'wasm-unsafe-eval'", file: "page.html"},
  {key: "http.headers.Content-Security-Policy.base-uri", uses: "base-uri 'none'", file: "page.html"},
  {key: "http.headers.Content-Security-Policy.form-action", uses: "form-action 'none'", file: "page.html"},
  {key: "html.elements.meta.name.color-scheme", uses: "name=\"color-scheme\"", file: "page.html"},
  {key: "css.properties.gap.flex_context", uses: "gap: 8px", file: "page.css"},
  {key: "css.types.basic-shape.inset", uses: "clip-path: inset(50%)", file: "page.css"},
  {key: "css.properties.touch-action.manipulation", uses: "touch-action: manipulation", file: "page.css"},
];
