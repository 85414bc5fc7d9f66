// A project written on a windows-1251 machine, its texts bytes of that code page and its
// Charset 4: the page says so, and the browser shows the words, not mojibake.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, test } from 'node:test';

import { findQvrn, launchBrowser, openPage, outputDir, writtenText } from './harness.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const legacy = join(here, '..', 'data', 'codepages', 'cp1251-8bit.qvrp');

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

test('a windows-1251 project reads correctly in the browser', async () => {
    const work = join(outputDir(), 'work');
    mkdirSync(work, { recursive: true });
    const page = join(work, 'cp1251.htm');
    const r = spawnSync(findQvrn(), ['page', legacy, '-o', page], { encoding: 'utf8' });
    assert.equal(r.status, 0, r.stderr);
    assert.ok(readFileSync(page, 'latin1').includes('CHARSET=windows-1251'), 'the page names its code page');

    const p = await openPage(browser, page);
    try {
        // The project's base address is a web site this machine cannot reach; only the
        // script's own errors count.
        assert.deepEqual(p.errors.filter((e) => !e.includes('net::')), []);
        const text = await writtenText(p.tab);
        assert.ok(text.includes('Главная'), `the top item reads "${text.slice(0, 80)}"`);
        assert.ok(text.includes('Привет'), 'the extra HTML reads as written');
    } finally {
        await p.close();
    }
});
