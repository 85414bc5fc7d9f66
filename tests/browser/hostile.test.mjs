// Item texts with backslashes, line breaks and a closing script tag, in each menu
// type: the script must still run to its end and show the texts as the author wrote them.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { buildPage, launchBrowser, openPage, writtenText } from './harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

for (const type of ['standard', 'fixed', 'relative']) {
    describe(`hostile-${type}`, () => {
        let built;
        before(() => { built = buildPage(`hostile-${type}`); });

        async function withPage(body) {
            const p = await openPage(browser, built.page);
            try {
                await body(p.tab, p.errors);
            } finally {
                await p.close();
            }
        }

        // A backslash before a closing quote would end the script string early (the
        // Relative calls then fail to parse); backslashes of item texts are doubled.
        test('the script runs to its end without an error', async () => {
            await withPage(async (tab, errors) => {
                assert.deepEqual(errors, []);
                // The last top item is written after all the others.
                assert.ok((await writtenText(tab)).includes('End'), 'the last top item is missing');
            });
        });

        test('a closing script tag in a label does not end the page script', async () => {
            await withPage(async (tab) => {
                // Relative sub items are not written in Chromium.
                assert.equal(await tab.locator('b', { hasText: 'bold' }).count(), type === 'relative' ? 0 : 1);
            });
        });

        test('backslashes in labels and links reach the page', async () => {
            await withPage(async (tab) => {
                const link = await tab.evaluate(() => {
                    const a = [...document.querySelectorAll('a')].find((e) => e.textContent.includes('Back'));
                    return a ? [a.textContent.trim(), a.getAttribute('href'), a.getAttribute('title')] : null;
                });
                assert.deepEqual(link, ['Back\\', '#back\\', 'tip\\']);
            });
        });
    });
}
