// The page's dip-azimuth control: its keys turn the bed by one and fifteen degrees, wrapping
// at north; a press on the range sets it; the direction group sets east and west; the value
// line shows the scene's azimuth in the page's language; a problem locks it; a reload keeps
// it, and a session kept before the page had the azimuth is read as it was.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { canvasPixels, desktopFigure, drawFigure, openBrowser, openPage, pictureDifference, reloadPage } from './harness.mjs';

let session;
let folder;
before(async () => {
    session = await openBrowser();
    folder = mkdtempSync(join(tmpdir(), 'korvalen-azimuth-test-'));
});
after(async () => {
    await session.close();
    rmSync(folder, { recursive: true, force: true });
});

// What the control shows, and the azimuth the scene holds.
async function azimuthShown(page) {
    return page.evaluate(() => {
        const control = document.getElementById('azimuth');
        return {
            value: Number(control.value), line: document.getElementById('azimuth-line').textContent,
            scene: KorvalenPage.texts().dipAzimuth, disabled: control.disabled,
            valueText: control.getAttribute('aria-valuetext'),
        };
    });
}

async function expectAzimuth(page, azimuth, what) {
    const shown = await azimuthShown(page);
    assert.deepEqual({ value: shown.value, scene: shown.scene, line: shown.line, valueText: shown.valueText },
        { value: azimuth, scene: azimuth, line: `Dip azimuth: ${azimuth}\u00B0`, valueText: `${azimuth}\u00B0` }, what);
}

describe('the dip azimuth', () => {
    test('turns by its keys, wrapping at north', async () => {
        const page = await openPage(session, { query: '?lang=en' });
        try {
            await expectAzimuth(page, 90, 'at start');
            await page.focus('#azimuth');
            // Each key from where the one before left the azimuth.
            const keys = [
                ['ArrowRight', 91], ['ArrowUp', 92], ['ArrowLeft', 91], ['ArrowDown', 90],
                ['PageUp', 105], ['PageDown', 90], ['Home', 0], ['ArrowLeft', 359],
                ['ArrowRight', 0], ['PageDown', 345], ['PageUp', 0], ['End', 359], ['PageUp', 14],
            ];
            for (const [key, azimuth] of keys) {
                await page.keyboard.press(key);
                await expectAzimuth(page, azimuth, `after ${key}`);
            }
            assert.deepEqual(page.errors, []);
        } finally {
            await page.close();
        }
    });

    test('draws what the desktop renderer draws for the azimuth, and a press on the range sets it', async () => {
        const page = await openPage(session, { query: '?size=800x640&lang=en' });
        try {
            const figure = { slope: 15, dip: 40, thickness: 60 };
            await drawFigure(page, figure);
            await page.focus('#azimuth');
            await page.keyboard.press('PageUp');
            await page.keyboard.press('PageUp');
            await expectAzimuth(page, 120, 'two pages up from east');
            assert.equal(pictureDifference(await canvasPixels(page),
                desktopFigure({ ...figure, dipDir: '120' }, 800, 640, folder)), null);
            // The middle of the range is south, give or take the thumb's half width.
            const box = await page.$eval('#azimuth', (e) => {
                const r = e.getBoundingClientRect();
                return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
            });
            await page.mouse.click(box.x, box.y);
            const shown = await azimuthShown(page);
            assert.ok(Math.abs(shown.value - 180) <= 10, `pressed at the middle: ${shown.value}`);
            await expectAzimuth(page, shown.value, 'pressed');
            assert.equal(pictureDifference(await canvasPixels(page),
                desktopFigure({ ...figure, dipDir: String(shown.value) }, 800, 640, folder)), null);
            assert.deepEqual(page.errors, []);
        } finally {
            await page.close();
        }
    });

    test('follows the direction group while the slider sets the dip', async () => {
        const page = await openPage(session, { query: '?lang=en' });
        try {
            await page.click('input[name="target"][value="1"]');
            await page.click('input[name="direction"][value="L"]');
            await expectAzimuth(page, 270, 'west');
            await page.click('input[name="direction"][value="R"]');
            await expectAzimuth(page, 90, 'east');
            // Turned past south, the group shows the side the bed leans to.
            await page.focus('#azimuth');
            for (let i = 0; i < 7; ++i) {
                await page.keyboard.press('PageUp');
            }
            await expectAzimuth(page, 195, 'past south');
            assert.equal(await page.$eval('input[name="direction"]:checked', (r) => r.value), 'L');
            // While the slider sets the slope, the group sets the slope's direction only.
            await page.click('input[name="target"][value="0"]');
            await page.click('input[name="direction"][value="R"]');
            await expectAzimuth(page, 195, 'the slope turned');
        } finally {
            await page.close();
        }
    });

    test('is locked during practice and given back after it', async () => {
        const page = await openPage(session, { query: '?lang=en' });
        try {
            await page.focus('#azimuth');
            await page.keyboard.press('PageUp');
            await expectAzimuth(page, 105, 'before practice');
            await page.click('#practice-open');
            const during = await azimuthShown(page);
            assert.equal(during.disabled, true);
            assert.ok(during.scene === 90 || during.scene === 270, `a problem's azimuth: ${during.scene}`);
            assert.equal(during.value, during.scene);
            await page.click('#practice-close');
            assert.equal((await azimuthShown(page)).disabled, false);
            await expectAzimuth(page, 105, 'after practice');
        } finally {
            await page.close();
        }
    });

    test('is kept through a reload, in the page\'s language', async () => {
        const page = await openPage(session, { query: '?lang=de' });
        try {
            await page.focus('#azimuth');
            await page.keyboard.press('PageDown');
            await page.keyboard.press('ArrowLeft');
            const picture = await canvasPixels(page);
            const kept = await azimuthShown(page);
            assert.equal(kept.line, 'Einfallsazimut: 74\u00B0');
            await reloadPage(page);
            assert.deepEqual(await azimuthShown(page), kept);
            assert.equal(pictureDifference(await canvasPixels(page), picture), null);
            assert.deepEqual(page.errors, []);
        } finally {
            await page.close();
        }
    });

    test('reads a kept session without an azimuth as its dip direction', async () => {
        const page = await openPage(session, { query: '?lang=en' });
        try {
            await drawFigure(page, { slope: 20, dip: 35, dipDir: 'L', thickness: 80 });
            const picture = await canvasPixels(page);
            // The session as the page wrote it before it had the azimuth.
            await page.evaluate(() => {
                const kept = JSON.parse(sessionStorage.getItem('korvalen.session'));
                delete kept.setting.dipAzimuth;
                sessionStorage.setItem('korvalen.session', JSON.stringify(kept));
            });
            await reloadPage(page);
            await expectAzimuth(page, 270, 'the dip to the west');
            assert.equal(await page.evaluate(() => KorvalenPage.texts().dip), 35);
            assert.equal(pictureDifference(await canvasPixels(page), picture), null);
            // An azimuth outside the circle is not one the page wrote: the session is dropped.
            await page.evaluate(() => {
                const kept = JSON.parse(sessionStorage.getItem('korvalen.session'));
                kept.setting.dipAzimuth = 360;
                sessionStorage.setItem('korvalen.session', JSON.stringify(kept));
            });
            await reloadPage(page);
            await expectAzimuth(page, 90, 'the start-up setting');
            assert.deepEqual(page.errors, []);
        } finally {
            await page.close();
        }
    });
});
