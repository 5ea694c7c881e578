// The page's quiz for a learning platform: the file the module makes from the practice panel's
// choices is the one korvalen-render --quiz writes for the same choices and language, byte
// for byte, and the button downloads it.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { openBrowser, openPage, render } from './harness.mjs';

let session;
let folder;
before(async () => {
    session = await openBrowser();
    folder = mkdtempSync(join(tmpdir(), 'korvalen-quiz-test-'));
});
after(async () => {
    await session.close();
    rmSync(folder, { recursive: true, force: true });
});

// Each case: the page's language, the panel's choices (the kind by its place in the table,
// -1 mixed; the difficulty 0 level, 1 same, 2 opposite, 3 mixed) and the renderer's options.
const cases = [
    { name: 'English, mixed', lang: 'en', count: 5, seed: 4711, difficulty: 3, find: -1, special: false,
        options: ['--seed', '4711'] },
    { name: 'German, true dip, opposite, special cases', lang: 'de', count: 3, seed: 12, difficulty: 2, find: 5,
        special: true, options: ['--seed', '12', '--kind', 'true-dip', '--difficulty', 'opposite', '--special', '--lang', 'de'] },
];

describe('the quiz for a learning platform', () => {
    for (const c of cases) {
        test(`${c.name}: the module's file is the renderer's`, async () => {
            const file = join(folder, `${c.lang}-${c.seed}.xml`);
            execFileSync(render, ['--quiz', String(c.count), ...c.options, '--out', file],
                { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
            const expected = readFileSync(file);
            const page = await openPage(session, { query: `?lang=${c.lang}` });
            try {
                await page.click('#practice-open');
                await page.waitForSelector('#practice-panel:not([hidden])');
                const bytes = await page.evaluate(async (choice) => {
                    const set = (id, value) => {
                        const element = document.getElementById(id);
                        element.value = String(value);
                        element.dispatchEvent(new Event('change'));
                    };
                    set('practice-seed', choice.seed);
                    set('practice-difficulty', choice.difficulty);
                    set('practice-find', choice.find);
                    const special = document.getElementById('practice-special');
                    special.checked = choice.special;
                    special.dispatchEvent(new Event('change'));
                    document.getElementById('practice-quiz-count').value = String(choice.count);
                    return Array.from((await KorvalenPractice.quizBytes()).bytes);
                }, c);
                assert.equal(bytes.length, expected.length);
                assert.ok(Buffer.from(bytes).equals(expected), 'the bytes differ');
                assert.deepEqual(page.errors, []);
            } finally {
                await page.close();
            }
        });
    }

    test('the button downloads the file under the seed\'s name', async () => {
        const page = await openPage(session, { query: '?lang=en' });
        try {
            await page.click('#practice-open');
            await page.waitForSelector('#practice-panel:not([hidden])');
            const download = await page.evaluate(() => new Promise((resolve) => {
                document.getElementById('practice-seed').value = '99';
                document.getElementById('practice-seed').dispatchEvent(new Event('change'));
                document.getElementById('practice-quiz-count').value = '2';
                // The file as the page hands it to the browser: the blob behind the link, and
                // the link's name, without a download to disk.
                let blob = null;
                const makeUrl = URL.createObjectURL;
                URL.createObjectURL = (object) => {
                    blob = object;
                    return makeUrl(object);
                };
                const click = HTMLAnchorElement.prototype.click;
                HTMLAnchorElement.prototype.click = function captured() {
                    HTMLAnchorElement.prototype.click = click;
                    URL.createObjectURL = makeUrl;
                    blob.text().then((text) => resolve({ name: this.download, type: blob.type, text }));
                };
                document.getElementById('practice-quiz').click();
            }));
            assert.equal(download.name, 'korvalen-quiz-seed-99.xml');
            assert.equal(download.type, 'application/xml');
            assert.ok(download.text.startsWith('<?xml version="1.0" encoding="UTF-8"?>\n<quiz>'));
            assert.equal((download.text.match(/<question type="numerical">/g) || []).length, 2);
            assert.equal(await page.$eval('#practice-quiz', (b) => b.textContent.trim()),
                'Quiz for a learning platform...');
        } finally {
            await page.close();
        }
    });
});
