// doiuse over style sheets, eslint-plugin-compat over scripts (a page's own inline
// scripts too) and MDN's compatibility data over what neither can see (unseen.cjs),
// against the browserslist of the package.json beside this file. Prints JSON:
// {browsers, oldest, findings: [{checker, feature, file, line, browsers}], excused: [...]}.
// The packages are those npm ci installed under PREFIX.
//   node check.cjs --prefix PREFIX --root ROOT FILE.css|FILE.js|FILE.html...
"use strict";
const fs = require("fs");
const path = require("path");
const {createRequire} = require("module");

const args = process.argv.slice(2);
let prefix = null, root = process.cwd();
const files = [];
for (let i = 0; i < args.length; i++) {
  if (args[i] === "--prefix") prefix = args[++i];
  else if (args[i] === "--root") root = args[++i];
  else files.push(path.resolve(args[i]));
}
const need = createRequire(path.join(path.resolve(prefix), "package.json"));
const browsers = require("./package.json").browserslist;
const ignored = require("./ignored.cjs");
const unseen = require("./unseen.cjs");

const postcss = need("postcss");
const doiuse = need("doiuse");
const {ESLint} = need("eslint");
const compat = need("eslint-plugin-compat");
const browserslist = need("browserslist");
const bcd = need("@mdn/browser-compat-data");

// The oldest version of each browser the list takes in, by MDN's names.
const mdnName = {chrome: "chrome", firefox: "firefox", safari: "safari", ios_saf: "safari_ios"};
const oldest = {};
for (const entry of browserslist(browsers)) {
  const [name, range] = entry.split(" ");
  const version = parseFloat(range);
  if (!(name in oldest) || version < oldest[name]) oldest[name] = version;
}

// The page's scripts are classic scripts (no modules, no transpiler), so every ES API
// counts as the browser's own. The plugin would pass over anything inside an if, and the
// head script is one if whole: a use that a test guards is excused in ignored.cjs instead.
// The browser list's path is this folder's, so that no other list near a file joins in.
const eslintConfig = [{
  files: ["**/*.js", "**/*.html"],
  languageOptions: {ecmaVersion: "latest", sourceType: "script"},
  plugins: {compat},
  settings: {browsers, browserslistOpts: {path: __dirname}, lintAllEsApis: true, ignoreConditionalChecks: true,
             polyfills: ignored.js.map((row) => row.feature)},
  rules: {"compat/compat": "error"},
}];

// Scripts that the bundler leaves as they are: those with no @PLACEHOLDER@ inside.
function inlineScripts(text) {
  const scripts = [];
  const tag = /<script>([\s\S]*?)<\/script>/g;
  let m;
  while ((m = tag.exec(text))) {
    if (/@[A-Z_]+@/.test(m[1])) continue;
    scripts.push({code: m[1], line: text.slice(0, m.index + "<script>".length).split("\n").length});
  }
  return scripts;
}

// MDN's first version with the whole feature, unprefixed and unflagged; null for none.
function firstVersion(support) {
  const entries = Array.isArray(support) ? support : [support];
  let first = null;
  for (const e of entries) {
    if (!e || e.prefix || e.alternative_name || e.flags || e.partial_implementation || e.version_removed) continue;
    if (typeof e.version_added !== "string" || e.version_added === "preview") continue;
    const v = parseFloat(e.version_added.replace("≤", ""));
    if (first === null || v < first) first = v;
  }
  return first;
}

// "Safari (27,16,16.1,...,18.5-18.7)" as "Safari 16-27.3": the versions the list takes in.
function spans(said) {
  return said.replace(/\(([^()]*)\)/g, (all, list) => {
    const versions = list.split(",").flatMap((v) => v.split("-")).map(parseFloat).filter((v) => !isNaN(v));
    if (!versions.length) return all;
    const low = Math.min(...versions), high = Math.max(...versions);
    return low === high ? String(low) : low + "-" + high;
  });
}

function lineOf(text, index) { return text.slice(0, index).split("\n").length; }

async function main() {
  const findings = [], excused = [];
  // From the file system's root, so that no file given is outside ESLint's base path.
  const eslint = new ESLint({cwd: path.parse(root).root, overrideConfigFile: true, overrideConfig: eslintConfig});
  for (const row of ignored.js) {
    excused.push({checker: "eslint-plugin-compat", feature: row.feature, file: "", line: 0,
                  what: "excused wherever used", browsers: "", why: row.why});
  }
  const texts = {};
  for (const file of files) {
    const text = fs.readFileSync(file, "utf8");
    const shown = path.relative(root, file);
    texts[path.basename(file)] = {text, shown};
    if (file.endsWith(".css")) {
      await postcss([doiuse({
        browsers,
        onFeatureUsage(usage) {
          const node = usage.usage;
          const line = node.source && node.source.start ? node.source.start.line : 0;
          // "FILE:5:40: CSS clip-path property (for HTML) only partially supported by: Chrome (109-159), ... (css-clip-path)"
          const said = /^.*?:\d+:\d+: (.*? (?:not|only partially) supported by):? (.*) \([^()]*\)$/.exec(usage.message);
          const finding = {checker: "doiuse", feature: usage.feature, file: shown, line,
                           what: said ? said[1] : usage.message, browsers: said ? spans(said[2]) : ""};
          const excuse = ignored.css.find((row) => row.feature === usage.feature && node.type === "decl" &&
                                                   node.prop === row.property && row.value.test(node.value));
          if (excuse) excused.push({...finding, why: excuse.why});
          else findings.push(finding);
        },
      })]).process(text, {from: file});
    } else {
      const pieces = file.endsWith(".html") ? inlineScripts(text) : [{code: text, line: 1}];
      for (const piece of pieces) {
        const [result] = await eslint.lintText(piece.code, {filePath: file});
        for (const m of result.messages) {
          const said = /^(.*) is not supported in (.*)$/.exec(m.message);
          findings.push({checker: m.ruleId || "eslint", feature: said ? said[1] : m.message, file: shown,
                         line: m.line + piece.line - 1, what: "not supported", browsers: said ? said[2] : ""});
        }
      }
    }
  }
  for (const row of unseen) {
    const source = texts[row.file];
    if (!source) continue;
    const at = source.text.indexOf(row.uses);
    if (at < 0) {
      findings.push({checker: "unseen.cjs", feature: row.key, file: source.shown, line: 0,
                     what: "row no longer matches the file (take it out or correct it): " + JSON.stringify(row.uses),
                     browsers: ""});
      continue;
    }
    const data = row.key.split(".").reduce((o, k) => o && o[k], bcd);
    if (!data || !data.__compat) {
      findings.push({checker: "unseen.cjs", feature: row.key, file: source.shown, line: lineOf(source.text, at),
                     what: "no such key in MDN's data", browsers: ""});
      continue;
    }
    const lacking = [];
    for (const [name, version] of Object.entries(oldest)) {
      const first = firstVersion(data.__compat.support[mdnName[name]]);
      if (first === null || first > version) lacking.push(name + " " + version + " (MDN: " + (first === null ? "none" : first) + ")");
    }
    if (lacking.length) {
      findings.push({checker: "MDN data", feature: row.key, file: source.shown, line: lineOf(source.text, at),
                     what: "not supported", browsers: lacking.join(", ")});
    }
  }
  process.stdout.write(JSON.stringify({browsers, oldest, findings, excused}, null, 1) + "\n");
}

main().catch((error) => {
  process.stderr.write(String(error && error.stack || error) + "\n");
  process.exit(2);
});
