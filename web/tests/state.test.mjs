// The page's state through a reload and under the keyboard: the setting, the language, the
// explanation and a running round come back exactly; a stored value the page did not write
// is ignored; the menu's shortcuts never reach the browser; the slider's keys move it as the
// window's slider moves (korvalen-slider-keys asks the window itself).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { after, before, describe, test } from 'node:test';

import { canvasPixels, controlTexts, drawFigure, openBrowser, openPage, pictureDifference, reloadPage } from './harness.mjs';

let session;
before(async () => {
    session = await openBrowser();
});
after(async () => {
    await session.close();
});

// What the practice panel shows.
async function practiceShown(page) {
    return page.evaluate(() => {
        const text = (id) => document.getElementById(id).textContent;
        const panel = document.getElementById('practice-panel');
        return {
            open: !panel.hidden, round: text('practice-round'), problem: text('practice-problem'),
            score: text('practice-score'), verdict: text('practice-verdict'),
            solution: document.getElementById('practice-solution').hidden ? null : text('practice-solution'),
            answer: document.getElementById('practice-answer').value,
            seed: document.getElementById('practice-seed').value,
        };
    });
}

async function answer(page, typed) {
    await page.$eval('#practice-answer', (input, text) => { input.value = text; }, typed);
    await page.click('#practice-check');
}

describe('a reload', () => {
    test('gives back the setting, the language and the explanation', async () => {
        const page = await openPage(session, { query: '?lang=de' });
        try {
            await drawFigure(page, { slope: 25, slopeDir: 'L', dip: 60, thickness: 70 });
            await page.click('#explain-open');
            const picture = await canvasPixels(page);
            const texts = await controlTexts(page);
            const lines = await page.$$eval('#explanation-lines p', (ps) => ps.map((p) => p.textContent));
            // The address without the language: the tab keeps the one chosen.
            await page.goto(session.base, { waitUntil: 'load' });
            await page.waitForSelector('body[data-ready="true"]');
            assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
            assert.equal(pictureDifference(await canvasPixels(page), picture), null);
            assert.deepEqual(await controlTexts(page), texts);
            assert.deepEqual(await page.$$eval('#explanation-lines p', (ps) => ps.map((p) => p.textContent)), lines);
            assert.equal(await page.$eval('input[name="target"]:checked', (r) => r.value), '1');
            assert.deepEqual(page.errors, []);
        } finally {
            await page.close();
        }
    });

    test('gives back a running round: its seed, problem, score and answer', async () => {
        const page = await openPage(session, { query: '?lang=en' });
        try {
            await drawFigure(page, { slope: 10, dip: 30, thickness: 60 });
            const setting = await canvasPixels(page);
            await page.click('#practice-open');
            await page.$eval('#practice-seed', (seed) => {
                seed.value = '4711';
                seed.dispatchEvent(new Event('change'));
            });
            await answer(page, '1');
            await page.click('#practice-new');
            await page.click('#practice-show-solution');
            await page.click('#practice-new');
            await answer(page, 'x');
            await page.$eval('#practice-answer', (input) => {
                input.value = '12.5';
                input.dispatchEvent(new Event('input'));
            });
            const shown = await practiceShown(page);
            assert.equal(shown.round, 'Seed 4711, problem 3');
            assert.equal(shown.score, 'Score: 0 right of 2');
            const picture = await canvasPixels(page);
            const texts = await controlTexts(page);

            await reloadPage(page);
            assert.deepEqual(await practiceShown(page), shown);
            assert.equal(pictureDifference(await canvasPixels(page), picture), null);
            assert.deepEqual(await controlTexts(page), texts);
            assert.equal(await page.$eval('#slider', (s) => s.disabled), true);
            // The round goes on where it was, and closing it gives back the setting from before.
            await page.click('#practice-new');
            assert.equal((await practiceShown(page)).round, 'Seed 4711, problem 4');
            await page.click('#practice-close');
            assert.equal(pictureDifference(await canvasPixels(page), setting), null);
            await reloadPage(page);
            assert.equal((await practiceShown(page)).open, false);
            assert.equal(pictureDifference(await canvasPixels(page), setting), null);
            assert.deepEqual(page.errors, []);
        } finally {
            await page.close();
        }
    });

    const corrupt = [
        ['not JSON', '{"version": 1, '],
        ['another version', JSON.stringify({ version: 2 })],
        ['a slope beyond 90', JSON.stringify({ version: 1, language: null, explaining: false, practice: null,
            setting: { slope: 91, slopeDirection: 'R', dip: 50, dipDirection: 'R', trueThickness: 50, target: 0 } })],
        ['a direction that is none', JSON.stringify({ version: 1, language: null, explaining: false, practice: null,
            setting: { slope: 20, slopeDirection: 'N', dip: 50, dipDirection: 'R', trueThickness: 50, target: 0 } })],
        ['a thickness of 2^31', JSON.stringify({ version: 1, language: null, explaining: false, practice: null,
            setting: { slope: 20, slopeDirection: 'R', dip: 50, dipDirection: 'R', trueThickness: 2147483648, target: 0 } })],
        ['a step of no kind', JSON.stringify({ version: 1, language: 'en', explaining: false,
            setting: { slope: 20, slopeDirection: 'R', dip: 50, dipDirection: 'R', trueThickness: 50, target: 0 },
            practice: { before: { slope: 0, slopeDirection: 'R', dip: 90, dipDirection: 'R', trueThickness: 50, target: 0 },
                choices: { seed: 1, difficulty: 3, find: 2, special: false }, steps: [['jump']], answer: '' } })],
        ['a language the page does not speak', JSON.stringify({ version: 1, language: 'it', explaining: true, practice: null,
            setting: { slope: 20, slopeDirection: 'R', dip: 50, dipDirection: 'R', trueThickness: 50, target: 0 } })],
    ];
    for (const [name, stored] of corrupt) {
        test(`ignores a stored value with ${name}`, async () => {
            const page = await openPage(session, { query: '?lang=en' });
            try {
                const fresh = await canvasPixels(page);
                const texts = await controlTexts(page);
                await page.evaluate((value) => sessionStorage.setItem('korvalen.session', value), stored);
                await reloadPage(page);
                assert.equal(pictureDifference(await canvasPixels(page), fresh), null);
                assert.deepEqual(await controlTexts(page), texts);
                assert.equal(await page.$eval('#explanation', (e) => e.hidden), true);
                // What the page keeps now is its own again.
                const kept = await page.evaluate(() => JSON.parse(sessionStorage.getItem('korvalen.session')));
                assert.equal(kept.version, 1);
                assert.equal(kept.setting.slope, 0);
                assert.deepEqual(page.errors, []);
            } finally {
                await page.close();
            }
        });
    }
});

describe('shortcuts', () => {
    // Whether the page kept the key from the browser: a listener after the page's own sees it.
    async function pressed(page, key, control = false) {
        await page.evaluate(() => {
            window.lastKeyKept = null;
            if (!window.keptListener) {
                window.keptListener = true;
                window.addEventListener('keydown', (event) => {
                    if (event.key !== 'Control') {
                        window.lastKeyKept = event.defaultPrevented;
                    }
                });
            }
        });
        if (control) {
            await page.keyboard.down('Control');
        }
        await page.keyboard.press(key);
        if (control) {
            await page.keyboard.up('Control');
        }
        return page.evaluate(() => window.lastKeyKept);
    }

    test('during practice none reaches the browser, and each does what the window does', async () => {
        const page = await openPage(session, { query: '?lang=en' });
        try {
            await page.keyboard.down('Control');
            await page.keyboard.press('KeyR');
            await page.keyboard.up('Control');
            await page.waitForSelector('#practice-panel:not([hidden])');
            const round = await practiceShown(page);
            // Practice again: the panel brought forward, its round kept, the answer to type.
            assert.equal(await pressed(page, 'KeyR', true), true);
            assert.deepEqual(await practiceShown(page), round);
            assert.equal(await page.evaluate(() => document.activeElement.id), 'practice-answer');
            // Explain is off while practice runs.
            assert.equal(await pressed(page, 'KeyE', true), true);
            assert.equal(await page.$eval('#explanation', (e) => e.hidden), true);
            // Save as PNG saves the drawing.
            await page.evaluate(() => {
                window.saved = 0;
                HTMLAnchorElement.prototype.click = function click() { if (this.download) { window.saved += 1; } };
            });
            assert.equal(await pressed(page, 'KeyS', true), true);
            await page.waitForFunction(() => window.saved === 1);
            // F1 opens the terms; behind their dialog the shortcuts wait, still kept.
            assert.equal(await pressed(page, 'F1'), true);
            await page.waitForSelector('#terms-dialog[open]');
            assert.equal(await pressed(page, 'KeyR', true), true);
            assert.equal(await pressed(page, 'F1'), true);
            assert.deepEqual(await practiceShown(page), round);
            assert.deepEqual(page.errors, []);
        } finally {
            await page.close();
        }
    });

    test('Escape in the practice panel ends the round as Close does', async () => {
        const page = await openPage(session, { query: '?lang=en' });
        try {
            const fresh = await canvasPixels(page);
            await page.click('#practice-open');
            await page.focus('#practice-answer');
            await page.keyboard.press('Escape');
            assert.equal((await practiceShown(page)).open, false);
            assert.equal(pictureDifference(await canvasPixels(page), fresh), null);
        } finally {
            await page.close();
        }
    });
});

describe('slider keys', () => {
    // From the middle and next to either end, each key once: the page's slider lands where
    // the window's does.
    for (const start of [20, 1, 89]) {
        test(`from ${start}`, async () => {
            const desktop = JSON.parse(execFileSync(process.env.KORVALEN_SLIDER_KEYS, [String(start)],
                { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } }));
            assert.equal(Object.keys(desktop).length, 8);
            const page = await openPage(session, { query: '?lang=en' });
            try {
                const shown = {};
                for (const key of Object.keys(desktop)) {
                    await page.$eval('#slider', (slider, value) => {
                        slider.value = String(value);
                        slider.dispatchEvent(new Event('input'));
                    }, start);
                    await page.focus('#slider');
                    await page.keyboard.press(key);
                    shown[key] = Number(await page.$eval('#slider', (s) => s.value));
                }
                assert.deepEqual(shown, desktop);
                // The angle followed the slider.
                assert.equal((await controlTexts(page)).Label1, `Slope : ${shown.End}\u00B0`);
            } finally {
                await page.close();
            }
        });
    }
});

describe('the language', () => {
    // A page whose browser prefers `languages`, loaded with `query`.
    async function openPreferring(languages, query = '') {
        const page = await session.browser.newPage();
        page.errors = [];
        page.on('pageerror', (error) => page.errors.push(error.message));
        await page.evaluateOnNewDocument((preferred) => {
            Object.defineProperty(navigator, 'languages', { get: () => preferred });
            Object.defineProperty(navigator, 'language', { get: () => preferred[0] });
        }, languages);
        await page.goto(session.base + query, { waitUntil: 'load' });
        await page.waitForSelector('body[data-ready="true"]', { timeout: 10000 });
        return page;
    }
    const shownLanguage = (page) => page.evaluate(() => ({
        lang: document.documentElement.lang,
        chosen: document.getElementById('language-choice').value,
        explain: document.getElementById('explain-open').textContent,
        width: document.getElementById('width-line').textContent,
    }));
    const forget = (page) => page.evaluate(() => window.localStorage.removeItem('korvalen.language'));

    // The browser's preference, Brazil's Portuguese told apart from Portugal's; a region the
    // program has no words of its own for takes the language's.
    for (const [preferred, lang, explain] of [
        [['es-MX', 'en'], 'es', 'Explicar'],
        [['fr-CA'], 'fr', 'Expliquer'],
        [['pt-BR', 'en'], 'pt-BR', 'Explicar'],
        [['pt'], 'pt-BR', 'Explicar'],
        [['pt-PT', 'en'], 'en', 'Explain'],
        [['en-GB', 'de'], 'en', 'Explain'],
    ]) {
        test(`a browser preferring ${preferred.join(', ')}`, async () => {
            const page = await openPreferring(preferred);
            try {
                const shown = await shownLanguage(page);
                assert.equal(shown.lang, lang);
                assert.equal(shown.explain, explain);
                assert.equal(shown.chosen, lang.replace('-', '_'));
                assert.deepEqual(page.errors, []);
            } finally {
                await page.close();
            }
        });
    }

    test('?lang=es speaks Spanish, with the decimal comma', async () => {
        const page = await openPage(session, { query: '?lang=es' });
        try {
            const shown = await shownLanguage(page);
            assert.equal(shown.lang, 'es');
            assert.equal(shown.width, 'Anchura de aflor.: 50,00');
            assert.equal(await page.$eval('#language-choice', (s) => s.getAttribute('aria-label')), 'Idioma');
        } finally {
            await page.close();
        }
    });

    // The menu's choice is kept for the next visits; an address's ?lang= speaks for its own
    // visit only.
    test('chosen in the menu, kept for the next visit', async () => {
        const page = await openPreferring(['en'], '?lang=de');
        try {
            const names = await page.$$eval('#language-choice option', (os) => os.map((o) => [o.value, o.lang, o.textContent]));
            assert.deepEqual(names.map(([code]) => code), ['en', 'de', 'es', 'fr', 'pt_BR']);
            assert.deepEqual(names.map(([, , name]) => name), ['English', 'Deutsch', 'Español', 'Français', 'Português (Brasil)']);
            assert.deepEqual(names.find(([code]) => code === 'pt_BR'), ['pt_BR', 'pt-BR', 'Português (Brasil)']);
            await drawFigure(page, { slope: 25, dip: 60, thickness: 70 });
            const picture = await canvasPixels(page);
            await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.select('#language-choice', 'fr')]);
            await page.waitForSelector('body[data-ready="true"]');
            assert.equal((await shownLanguage(page)).lang, 'fr');
            assert.equal(new URL(page.url()).searchParams.get('lang'), null);
            // The setting survives the change of language.
            assert.equal(pictureDifference(await canvasPixels(page), picture), null);
            assert.deepEqual(page.errors, []);
        } finally {
            await page.close();
        }
        const next = await openPreferring(['en']);
        try {
            assert.equal((await shownLanguage(next)).lang, 'fr');
        } finally {
            await next.close();
        }
        const once = await openPreferring(['en'], '?lang=pt-BR');
        try {
            assert.equal((await shownLanguage(once)).lang, 'pt-BR');
        } finally {
            await once.close();
        }
        const later = await openPreferring(['en']);
        try {
            assert.equal((await shownLanguage(later)).lang, 'fr');
            await forget(later);
        } finally {
            await later.close();
        }
    });
});
