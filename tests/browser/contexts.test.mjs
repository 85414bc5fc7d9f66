// Menu texts that try to end the place they land in (a script string, an attribute, a
// style element, a declaration): each value goes into every such field of a menu at
// once (the base address, the alignment, the border styles, the face names, the image
// prefix and the icon pictures), in all three types and both orientations, as the
// preview page, the HTML export, the modern export and the modern preview. No script
// of theirs may run (window.__pwned stays unset), and the page keeps the style rules
// and colours it has with plain values.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';

import { findQvrn, launchBrowser, outputDir } from './harness.mjs';

const kEnd = 'ContextsEnd';

// Each fits a face name (at most 31 bytes).
const kHostile = {
    plain: 'solid',
    string: "'-(__pwned=1)-'",
    backslash: "\\'-(__pwned=1)-'",
    lineBreak: "x\r\n'-(__pwned=1)-'",
    attribute: 'x"><svg onload=__pwned=1>',
    entity: 'x&quot;><svg onload=__pwned=1>',
    styleEnd: '</style><svg onload=__pwned=1>',
    scriptEnd: '</script><svg onload=__pwned=1>',
    rule: 'x;}*{color:red!important}x{',
    declaration: 'x;color:red;background:red',
    comment: 'x/*',
};

const kTypes = { 0: 'relative', 1: 'fixed', 2: 'standard' };

function item(key, text, value, children) {
    const it = { Key: key, Text: text, Url: `#${key}`, IconImage: `pic${value}` };
    if (children) it.items = children;
    return it;
}

function project(type, style, value, folderUrl) {
    const face = { FaceName: value };
    return {
        menu: {
            MenuType: type, MenuStyle: style, MenuId: 'c',
            // The pages load their script and style sheet beside them: the value rides
            // behind a fragment, so the base address still names the page's folder.
            BaseHref: `${folderUrl}#${value}`,
            Align: value, BorderStyle: value, ItemBorderStyle: value, SubmenuBorderStyle: value,
            BorderSize: 1, ItemBorderSize: 1, SubmenuBorderSize: 1,
            OptionEditColors: 1, OptionEditFont: 1, Font: face, SubmenuFont: face,
            FontColor: 0x202020, SubmenuFontColor: 0x202020, MenuColor: 0xE0E0E0, SubmenuColor: 0xF0F0F0,
            IconMode: 3, TopImage: type === 0 ? 0 : 2, SubmenuImage: type === 0 ? 0 : 3,
            ImagePrefix: value, ExportForWeb: 1,
        },
        items: [
            item('a', 'Alpha', value, [item('a1', 'One', value, [item('a11', 'Deep', value)]), item('a2', 'Two', value)]),
            item('b', 'Beta', value, [item('b1', 'Three', value)]),
            { Key: 'z', Text: kEnd, Url: '#end' },
        ],
    };
}

function run(program, args) {
    const r = spawnSync(program, args, { encoding: 'utf8' });
    if (r.error) throw new Error(`${program}: ${r.error.message}`);
    if (r.status !== 0) throw new Error(`${program} ${args.join(' ')} exited with ${r.status}:\n${r.stderr}`);
}

// Each case: its name and its four pages, built from the same project.
function build(qvrn, preview, root, type, style, name) {
    const folder = join(root, `${kTypes[type]}-${style ? 'v' : 'h'}-${name}`);
    mkdirSync(folder, { recursive: true });
    const source = join(folder, 'menu.json');
    const file = join(folder, 'menu.qvrp');
    writeFileSync(source, JSON.stringify(project(type, style, kHostile[name], `${pathToFileURL(folder).href}/`)));
    run(qvrn, ['build', source, file]);
    const pages = {
        preview: join(folder, 'preview.htm'),
        export: join(folder, 'export.html'),
        modern: join(folder, 'modern.html'),
        modernPreview: join(folder, 'modern-preview.htm'),
    };
    run(qvrn, ['page', file, '-o', pages.preview]);
    run(qvrn, ['export-html', file, pages.export, '--for-web', '1']);
    run(qvrn, ['export-modern', file, pages.modern]);
    run(preview, [source, pages.modernPreview, 'modern']);
    return { type, style, name, pages };
}

// What a page shows of itself once loaded.
function inspect(tab, end) {
    return tab.evaluate((endText) => {
        let rules = 0;
        const count = (list) => {
            for (const r of list) {
                ++rules;
                if (r.cssRules) count(r.cssRules);
            }
        };
        for (const sheet of document.styleSheets) count(sheet.cssRules);
        const red = [...document.querySelectorAll('*')].filter((e) => {
            const s = getComputedStyle(e);
            return s.color === 'rgb(255, 0, 0)' || s.backgroundColor === 'rgb(255, 0, 0)';
        }).map((e) => e.tagName);
        const page = document.documentElement.cloneNode(true);
        for (const s of page.querySelectorAll('script, noscript')) s.remove();
        return {
            pwned: window.__pwned !== undefined,
            rules,
            red: [...new Set(red)],
            written: page.outerHTML.includes(endText),
        };
    }, end);
}

let browser;
let cases;
before(async () => {
    const qvrn = findQvrn();
    const preview = process.env.QV_PREVIEW_FROM_JSON;
    if (!preview) throw new Error('QV_PREVIEW_FROM_JSON must name the PreviewFromJson program (CTest sets it)');
    const root = join(outputDir(), 'work', 'contexts');
    rmSync(root, { recursive: true, force: true });
    cases = [];
    for (const type of [0, 1, 2])
        for (const style of [0, 1])
            for (const name of Object.keys(kHostile)) cases.push(build(qvrn, preview, root, type, style, name));
    // Pages read their pictures, scripts and style sheets beside them, and the test reads
    // the rules of sheets that file pages link.
    browser = await launchBrowser(['--allow-file-access-from-files']);
});
after(async () => { await browser?.close(); });

test('no value leaves its place in any page', async () => {
    const context = await browser.newContext({ viewport: { width: 1000, height: 700 } });
    const jobs = cases.flatMap((c) => Object.entries(c.pages).map(([kind, page]) => ({ c, kind, page })));
    const seen = new Map();
    const tabs = await Promise.all([0, 1, 2, 3].map(() => context.newPage()));
    let next = 0;
    await Promise.all(tabs.map(async (tab) => {
        while (next < jobs.length) {
            const job = jobs[next++];
            await tab.goto(pathToFileURL(job.page).href, { waitUntil: 'load' });
            // Handlers of written markup run as the page settles.
            await tab.waitForTimeout(50);
            seen.set(job, await inspect(tab, kEnd));
        }
    }));
    await context.close();

    const failures = [];
    const plain = new Map();
    for (const [job, got] of seen)
        if (job.c.name === 'plain') plain.set(`${job.c.type}${job.c.style}${job.kind}`, got);
    for (const [job, got] of seen) {
        const where = `${kTypes[job.c.type]} ${job.c.style ? 'vertical' : 'horizontal'} ${job.kind} ${job.c.name}`;
        const base = plain.get(`${job.c.type}${job.c.style}${job.kind}`);
        if (got.pwned) failures.push(`${where}: a script of the value ran`);
        if (!got.written) failures.push(`${where}: the last top item was not written`);
        if (got.red.length) failures.push(`${where}: the value coloured ${got.red.join(' ')}`);
        if (got.rules !== base.rules) failures.push(`${where}: ${got.rules} style rules, ${base.rules} with plain values`);
    }
    assert.ok(plain.size === 24, 'every type, orientation and page has its plain case');
    assert.equal(failures.length, 0, failures.join('\n'));
});
