// Sizes, first paints and load times of one 1,220-item three-level menu four ways, side by side in one
// Chromium: the classic script export, the modern export, a hand-written CSS-only nested
// list and the same list driven by a jQuery menu plugin (superfish). Prints a table and
// checks the modern export's bounds: its bytes (HTML + CSS + script, pictures aside)
// within 1.5x of the CSS-only list, its time to load no slower than the classic export
// and the plugin.
//
//   npm ci && QV_NODE_MODULES=$PWD/../../build/browser-node/node_modules QVRN=../../build/qvrn \
//       node modern.bench.mjs [--runs N]
// (the browser driver is the one the build installs for the browser tests)
import { spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { dirname, extname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { findQvrn, launchBrowser } from '../../tests/browser/harness.mjs';
import { bigMenu } from '../../tests/browser/modernTree.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(import.meta.url);
const runsArg = process.argv.indexOf('--runs');
const runs = runsArg > 0 ? Number(process.argv[runsArg + 1]) : 25;
const work = process.env.QV_BENCH_OUTPUT || join(here, 'output');
mkdirSync(work, { recursive: true });

function qvrn(args) {
    const r = spawnSync(findQvrn(), args, { encoding: 'utf8' });
    if (r.status !== 0) throw new Error(`qvrn ${args.join(' ')}: ${r.stderr}`);
}

const shell = (head, body) => `<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n` +
    `<title>Menu</title>\n${head}</head>\n<body>\n${body}</body>\n</html>\n`;
const escape = (t) => t.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('"', '&quot;');
function list(items, attrs = '') {
    return `<ul${attrs}>` + items.map((i) => `<li><a href="${escape(i.Url)}">${escape(i.Text)}</a>` +
        (i.items ? list(i.items) : '') + '</li>').join('') + '</ul>';
}

// What a careful author writes by hand: a nested list that opens on hover and focus.
const cssOnly = `nav ul{list-style:none;margin:0;padding:0}nav li{position:relative}
nav a{display:block;padding:2px 6px;color:#000;text-decoration:none}
nav>ul{display:flex;background:#c0c0c0}nav>ul>li{width:100px}
nav li ul{display:none;position:absolute;left:0;top:100%;width:150px;background:#c0c0c0;border:1px solid #808080}
nav li li ul{left:100%;top:0}nav li:hover>ul,nav li:focus-within>ul{display:block}
nav li li:hover{background:#606060}nav li li:hover>a{color:#fff}
`;

const tree = bigMenu();
const variants = [];
{
    const dir = join(work, 'classic');
    mkdirSync(dir, { recursive: true });
    writeFileSync(join(dir, 'big.json'), JSON.stringify(tree));
    qvrn(['build', join(dir, 'big.json'), join(dir, 'big.qvrp')]);
    qvrn(['export-js', join(dir, 'big.qvrp'), join(dir, 'menu.js')]);
    const page = shell('', '<script language="javascript" src="menu.js"></script>\n');
    writeFileSync(join(dir, 'index.html'), page);
    variants.push({ name: 'classic export (document.write script)', dir,
        bytes: readFileSync(join(dir, 'menu.js')).length });
}
{
    const dir = join(work, 'modern');
    mkdirSync(dir, { recursive: true });
    writeFileSync(join(dir, 'big.json'), JSON.stringify(tree));
    qvrn(['build', join(dir, 'big.json'), join(dir, 'big.qvrp')]);
    qvrn(['export-modern', join(dir, 'big.qvrp'), join(dir, 'menu.html'), '--fragment']);
    const nav = readFileSync(join(dir, 'menu.html'), 'utf8');
    writeFileSync(join(dir, 'index.html'),
        shell('<link rel="stylesheet" href="menu.css">\n<script src="menu.js" defer></script>\n', nav));
    variants.push({ name: 'modern export (HTML + CSS + script)', dir,
        bytes: Buffer.byteLength(nav) + readFileSync(join(dir, 'menu.css')).length +
            readFileSync(join(dir, 'menu.js')).length });
}
{
    const dir = join(work, 'css-only');
    mkdirSync(dir, { recursive: true });
    const nav = `<nav aria-label="Menu">${list(tree.items)}</nav>\n`;
    writeFileSync(join(dir, 'menu.css'), cssOnly);
    writeFileSync(join(dir, 'index.html'), shell('<link rel="stylesheet" href="menu.css">\n', nav));
    variants.push({ name: 'hand-written CSS-only list', dir, bytes: Buffer.byteLength(nav) + cssOnly.length });
}
{
    const dir = join(work, 'superfish');
    mkdirSync(dir, { recursive: true });
    const files = {
        'jquery.min.js': require.resolve('jquery/dist/jquery.min.js'),
        'superfish.min.js': require.resolve('superfish/dist/js/superfish.min.js'),
        'superfish.css': require.resolve('superfish/dist/css/superfish.css'),
    };
    let bytes = 0;
    for (const [name, source] of Object.entries(files)) {
        const text = readFileSync(source);
        writeFileSync(join(dir, name), text);
        bytes += text.length;
    }
    const init = '<script>jQuery(function ($) { $("ul.sf-menu").superfish(); });</script>\n';
    const nav = `<nav aria-label="Menu">${list(tree.items, ' class="sf-menu"')}</nav>\n${init}`;
    writeFileSync(join(dir, 'index.html'), shell('<link rel="stylesheet" href="superfish.css">\n' +
        '<script src="jquery.min.js"></script>\n<script src="superfish.min.js"></script>\n', nav));
    variants.push({ name: 'jQuery 3.7.1 + superfish 1.7.10 plugin', dir, bytes: bytes + Buffer.byteLength(nav) });
}

const types = { '.html': 'text/html', '.css': 'text/css', '.js': 'text/javascript', '.gif': 'image/gif' };
const server = createServer((req, res) => {
    try {
        const file = join(work, decodeURIComponent(new URL(req.url, 'http://x').pathname));
        const body = readFileSync(file);
        res.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream',
            'Cache-Control': 'no-store' });
        res.end(body);
    } catch {
        res.writeHead(404);
        res.end();
    }
});
await new Promise((done) => server.listen(0, '127.0.0.1', done));
const origin = `http://127.0.0.1:${server.address().port}`;

const browser = await launchBrowser();
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
try {
    const times = new Map(variants.map((v) => [v, []]));
    const paints = new Map(variants.map((v) => [v, []]));
    // Interleaved runs, so that a slow moment of the machine falls on every variant alike.
    for (let run = 0; run < runs + 2; ++run) {
        for (const v of variants) {
            const context = await browser.newContext();
            const tab = await context.newPage();
            await tab.goto(`${origin}/${v.dir.split('/').pop()}/index.html`, { waitUntil: 'load' });
            const ms = await tab.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventStart);
            // The first paint of text: when a reader first sees the menu.
            const paint = await tab.evaluate(() => new Promise((done) => {
                const seen = () => performance.getEntriesByName('first-contentful-paint')[0];
                if (seen()) return done(seen().startTime);
                new PerformanceObserver(() => seen() && done(seen().startTime)).observe({ type: 'paint', buffered: true });
            }));
            const links = await tab.evaluate(() => document.querySelectorAll('a[href]').length);
            if (links < 1220) throw new Error(`${v.name}: only ${links} links after load`);
            if (run >= 2) {  // the first two runs warm the browser up
                times.get(v).push(ms);
                paints.get(v).push(paint);
            }
            await context.close();
        }
    }
    const cssBytes = variants[2].bytes;
    const rows = variants.map((v) => ({ name: v.name, bytes: v.bytes, ratio: v.bytes / cssBytes,
        load: median(times.get(v)), paint: median(paints.get(v)) }));
    const lines = [
        `| 1,220-item menu (${runs} runs, median) | menu bytes | × CSS-only | first paint (ms) | time to load (ms) |`,
        '|---|---:|---:|---:|---:|',
        ...rows.map((r) => `| ${r.name} | ${r.bytes.toLocaleString('en')} | ${r.ratio.toFixed(2)} | ${r.paint.toFixed(1)} | ` +
            `${r.load.toFixed(1)} |`),
    ];
    const [classic, modern, , plugin] = rows;
    const checks = [
        [`modern bytes within 1.5x of the CSS-only list (${modern.ratio.toFixed(2)}x)`, modern.ratio <= 1.5],
        [`modern loads no slower than the classic export (${modern.load.toFixed(1)} <= ${classic.load.toFixed(1)} ms)`,
            modern.load <= classic.load],
        [`modern loads no slower than the plugin (${modern.load.toFixed(1)} <= ${plugin.load.toFixed(1)} ms)`,
            modern.load <= plugin.load],
    ];
    const report = lines.join('\n') + '\n\n' + checks.map(([t, ok]) => `${ok ? 'ok  ' : 'FAIL'} ${t}`).join('\n') + '\n';
    writeFileSync(join(work, 'modern-bench.md'), report);
    process.stdout.write(report);
    process.exitCode = checks.every(([, ok]) => ok) ? 0 : 1;
} finally {
    await browser.close();
    server.close();
}
