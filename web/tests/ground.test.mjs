// The ground dialog on the page: a valley chosen by touch, mouse or keys draws what
// korvalen-render's --ground valley draws, pixel for pixel, and the map follows; a valley the
// view cannot show is refused in the desktop's words; every control has its name in English
// and German; the valley stays through a reload; the explanation names the rule of Vs' case.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { canvasPixels, desktopFigure, desktopMap, drawFigure, openBrowser, openPage, pictureDifference, reloadPage } from './harness.mjs';

let session;
let folder;
before(async () => {
    session = await openBrowser();
    folder = mkdtempSync(join(tmpdir(), 'korvalen-ground-test-'));
});
after(async () => {
    await session.close();
    rmSync(folder, { recursive: true, force: true });
});

// The dialog opened from the menu, the valley chosen in it as a user does, and closed.
async function chooseValley(page, valley) {
    await page.click('#ground-open');
    await page.evaluate((v) => {
        const $ = (id) => document.getElementById(id);
        if ($('ground-valley').checked !== (v !== null)) {
            $('ground-valley').click();
        }
        if (v) {
            $('ground-falls').value = v.falls || 'N';
            $('ground-falls').dispatchEvent(new Event('change'));
            for (const [id, value] of [['ground-side', v.side], ['ground-gradient', v.gradient]]) {
                $(id).value = String(value);
                $(id).dispatchEvent(new Event('input'));
            }
        }
    }, valley);
    const refusal = await page.$eval('#ground-refusal', (p) => p.textContent);
    await page.click('#ground-close');
    return refusal;
}

async function setAzimuth(page, azimuth) {
    await page.$eval('#azimuth', (control, value) => {
        control.value = String(value);
        control.dispatchEvent(new Event('input'));
    }, azimuth);
}

describe('a valley on the page equals the desktop renderer', () => {
    const figures = [
        { name: 'dips downstream more steeply', dip: 30, azimuth: 180, thickness: 40, valley: { side: 20, gradient: 10, falls: 'S' } },
        { name: 'a turned bed across both sides', dip: 40, azimuth: 100, thickness: 50, valley: { side: 15, gradient: 5, falls: 'N' } },
        { name: 'level sides', dip: 50, thickness: 60, valley: { side: 0, gradient: 12, falls: 'N' } },
    ];
    for (const figure of figures) {
        for (const viewport of [{ width: 1366, height: 768 }, { width: 390, height: 844, ratio: 3, mobile: true }]) {
            test(`${figure.name}, ${viewport.width} x ${viewport.height}`, async () => {
                const page = await openPage(session, { ...viewport, query: '?lang=en' });
                try {
                    await page.click('#map-open');
                    await drawFigure(page, figure);
                    if (figure.azimuth !== undefined) {
                        await setAzimuth(page, figure.azimuth);
                    }
                    assert.equal(await chooseValley(page, figure.valley), '');
                    const desktop = { ...figure, dipDir: figure.azimuth === undefined ? 'R' : String(figure.azimuth) };
                    const shown = await canvasPixels(page);
                    assert.equal(pictureDifference(shown, desktopFigure(desktop, shown.width, shown.height, folder)), null);
                    const map = await canvasPixels(page, 'map');
                    assert.equal(pictureDifference(map, desktopMap(desktop, map.width, map.height, folder, viewport.ratio ?? 1)), null);
                    assert.deepEqual(page.errors, []);
                } finally {
                    await page.close();
                }
            });
        }
    }
});

describe('the ground dialog', () => {
    test('refuses a valley the view cannot show, in the desktop\'s words, and keeps the ground', async () => {
        for (const [lang, start] of [['en', 'The block cannot show this valley'], ['de', 'Der Block kann dieses Tal']]) {
            const page = await openPage(session, { query: `?lang=${lang}` });
            try {
                await drawFigure(page, { dip: 30 });
                const before = await canvasPixels(page);
                const refusal = await chooseValley(page, { side: 60, gradient: 45, falls: 'N' });
                assert.ok(refusal.startsWith(start), refusal);
                assert.equal(pictureDifference(await canvasPixels(page), before), null);
                assert.equal(await page.evaluate(() => KorvalenPage.texts().valleySlope), -1);
                assert.deepEqual(page.errors, []);
            } finally {
                await page.close();
            }
        }
    });

    test('every control has its name, in English and German', async () => {
        const names = {
            en: ['Ground...', 'The ground is a valley instead of the plane of the slope', "Slope of the valley's sides in degrees",
                "Gradient of the valley's floor in degrees", "The way the valley's floor falls", 'Close'],
            de: ['Gel\u00E4nde...', 'Das Gel\u00E4nde ist ein Tal statt der geneigten Ebene', 'Neigung der Talh\u00E4nge in Grad',
                'Gef\u00E4lle der Talsohle in Grad', 'Richtung, in die die Talsohle f\u00E4llt', 'Schlie\u00DFen'],
        };
        for (const lang of ['en', 'de']) {
            const page = await openPage(session, { query: `?lang=${lang}` });
            try {
                await page.click('#ground-open');
                const shown = await page.evaluate(() => {
                    const $ = (id) => document.getElementById(id);
                    return [$('ground-open').textContent, ...['ground-valley', 'ground-side', 'ground-gradient', 'ground-falls']
                        .map((id) => $(id).getAttribute('aria-label')), $('ground-close').textContent];
                });
                assert.deepEqual(shown, names[lang]);
                // Each value has its visible label too.
                for (const id of ['ground-side', 'ground-gradient', 'ground-falls']) {
                    assert.ok(await page.$eval(`label[for="${id}"]`, (l) => l.textContent.trim().length > 0), id);
                }
            } finally {
                await page.close();
            }
        }
    });

    test('is worked by keys alone, and the valley stays through a reload', async () => {
        const page = await openPage(session, { query: '?lang=en' });
        try {
            await drawFigure(page, { dip: 30 });
            await page.focus('#ground-open');
            await page.keyboard.press('Enter');
            assert.equal(await page.$eval('#ground-dialog', (d) => d.open), true);
            await page.focus('#ground-valley');
            await page.keyboard.press('Space');
            await page.keyboard.press('Tab');
            assert.equal(await page.evaluate(() => document.activeElement.id), 'ground-side');
            for (let i = 0; i < 12; ++i) {
                await page.keyboard.press('ArrowUp');
            }
            await page.keyboard.press('Tab');
            for (let i = 0; i < 4; ++i) {
                await page.keyboard.press('ArrowUp');
            }
            await page.keyboard.press('Escape');
            assert.equal(await page.$eval('#ground-dialog', (d) => d.open), false);
            const chosen = await page.evaluate(() => {
                const t = KorvalenPage.texts();
                return [t.valleySlope, t.valleyGradient, t.valleyFalls];
            });
            assert.deepEqual(chosen, [12, 4, 'N']);
            const picture = await canvasPixels(page);
            assert.equal(pictureDifference(picture, desktopFigure({ dip: 30, valley: { side: 12, gradient: 4 } },
                picture.width, picture.height, folder)), null);
            await reloadPage(page);
            assert.equal(pictureDifference(await canvasPixels(page), picture), null);
            await page.click('#ground-open');
            assert.deepEqual(await page.evaluate(() => ['ground-valley', 'ground-side', 'ground-gradient', 'ground-falls']
                .map((id) => { const c = document.getElementById(id); return c.type === 'checkbox' ? c.checked : c.value; })),
            [true, '12', '4', 'N']);
            // Back to the plane.
            await page.click('#ground-valley');
            await page.click('#ground-close');
            assert.equal(await page.evaluate(() => KorvalenPage.texts().valleySlope), -1);
            assert.deepEqual(page.errors, []);
        } finally {
            await page.close();
        }
    });

    test('goes when practice shows a problem, which keeps its own ground; the valley comes back after', async () => {
        const page = await openPage(session, { query: '?lang=en' });
        try {
            await drawFigure(page, { dip: 30 });
            await chooseValley(page, { side: 12, gradient: 4, falls: 'N' });
            const before = await canvasPixels(page);
            await page.click('#ground-open');
            assert.equal(await page.$eval('#ground-dialog', (d) => d.open), true);
            await page.click('#practice-open');
            assert.equal(await page.$eval('#ground-dialog', (d) => d.open), false);
            assert.equal(await page.$eval('#ground-open', (b) => b.disabled), true);
            await page.click('#practice-close');
            assert.equal(await page.$eval('#ground-open', (b) => b.disabled), false);
            assert.deepEqual(await page.evaluate(() => {
                const t = KorvalenPage.texts();
                return [t.valleySlope, t.valleyGradient, t.valleyFalls];
            }), [12, 4, 'N']);
            assert.equal(pictureDifference(await canvasPixels(page), before), null);
            assert.deepEqual(page.errors, []);
        } finally {
            await page.close();
        }
    });

    test('the explanation names the case of the rule of Vs', async () => {
        const page = await openPage(session, { query: '?lang=en' });
        try {
            await drawFigure(page, { dip: 30 });
            await setAzimuth(page, 180);
            await chooseValley(page, { side: 20, gradient: 10, falls: 'S' });
            await page.click('#explain-open');
            const lines = await page.$$eval('#explanation-lines p', (ps) => ps.map((p) => p.textContent));
            assert.ok(lines.some((l) => l.includes('dips downstream more steeply than the floor falls, so its outcrop Vs downstream (south)')), lines.join('\n'));
            assert.ok(lines.some((l) => l.includes('no single value')), lines.join('\n'));
            assert.ok(!lines.some((l) => l.startsWith('Ground slope')), lines.join('\n'));
        } finally {
            await page.close();
        }
    });
});
