// What the checkers report that is no fault of the page, each with why. A row is as narrow
// as the use it excuses (the property, and the value where it matters), and the test prints
// every row on each run, so that one whose reason has gone is seen and taken out.
"use strict";
module.exports = {
  // doiuse: feature, the declaration's property, and a pattern its value must match.
  css: [
    {feature: "text-size-adjust", property: "text-size-adjust", value: /^100%$/,
     why: "Only the phone and tablet browsers that inflate text read it (Chrome 54+, iOS Safari with " +
          "-webkit-, written beside it); desktop Firefox and Safari never inflate text and ignore the line, " +
          "as MDN's text-size-adjust page says of browsers without it"},
    {feature: "css-touch-action", property: "touch-action", value: /^manipulation$/,
     why: "caniuse marks desktop Safari as lacking it; MDN's data has touch-action (manipulation too) " +
          "in Safari 13+ and iOS Safari 9.3+. Where a browser has no touch it changes nothing"},
    {feature: "css-clip-path", property: "clip-path", value: /^inset\(/,
     why: "caniuse's partial support is shapes in external SVG files (clip-path: url(file.svg#id)); a " +
          "basic shape on an HTML element is whole in Chrome 55+, Firefox 54+, Safari 9.1+ (MDN)"},
    {feature: "css-masks", property: "clip-path", value: /^inset\(/,
     why: "doiuse counts clip-path among the masking properties; caniuse's partial css-masks in Chrome " +
          "before 120 is mask-image without its prefix, which the page does not use"},
  ],
  // eslint-plugin-compat: names as its polyfills setting takes them ("Api", "Api.method"),
  // each with its why, as above.
  js: [],
};
