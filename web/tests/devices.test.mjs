// The page on the screens a class uses, from a phone to a projector, in both languages: the
// block always in view and never covered (alone, with the explanation, with the map, during
// practice), no
// control over another, no text cut off, the drawing not squeezed by a panel, a drawing
// pixel a crisp square where the device pixel ratio allows, the map one device pixel a map pixel, and on a phone the drawing cut
// to the block with labels large enough to read and pinch-zoom left to the browser.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { drawFigure, openBrowser, openPage, pressOnDrawing } from './harness.mjs';

let session;
before(async () => {
    session = await openBrowser();
});
after(async () => {
    await session.close();
});

const devices = [
    { name: 'phone 360 x 640', width: 360, height: 640, ratio: 2, mobile: true },
    { name: 'phone 390 x 844', width: 390, height: 844, ratio: 3, mobile: true },
    { name: 'phone sideways 844 x 390', width: 844, height: 390, ratio: 3, mobile: true },
    { name: 'phone sideways 640 x 360', width: 640, height: 360, ratio: 2, mobile: true },
    { name: 'tablet 768 x 1024', width: 768, height: 1024, ratio: 2, mobile: true },
    { name: 'laptop 1366 x 768', width: 1366, height: 768, ratio: 1 },
    // A 1920 x 1080 projector at scale 2: 960 x 540 CSS pixels.
    { name: 'projector 1920 x 1080 at ratio 2', width: 960, height: 540, ratio: 2 },
];

// What the test looks at on the page, measured in the browser: the block's box (the front
// face of 500 x 450 pixels 10 pixels above the drawing's bottom, centred with the faces
// receding 200 pixels at half height), the controls' visible boxes, texts that do not fit.
function survey() {
    const canvas = document.getElementById('drawing');
    const shown = canvas.getBoundingClientRect();
    const scale = shown.width / canvas.width;
    const left = Math.floor(canvas.width / 2) - 350;
    const top = canvas.height - 560;
    const block = {
        left: shown.left + left * scale, top: shown.top + top * scale,
        right: shown.left + (left + 701) * scale, bottom: shown.top + (top + 551) * scale,
    };
    // Points over the block that must show the drawing itself.
    const covered = [];
    for (let i = 0; i <= 8; ++i) {
        for (let j = 0; j <= 8; ++j) {
            const x = block.left + 2 + ((block.right - block.left - 4) * i) / 8;
            const y = block.top + 2 + ((block.bottom - block.top - 4) * j) / 8;
            const at = document.elementFromPoint(x, y);
            if (at !== canvas) {
                covered.push(`(${Math.round(x)}, ${Math.round(y)}) ${at ? at.id || at.tagName : 'outside'}`);
            }
        }
    }
    // The boxes of an element (one a line of a text that wraps) cut to what its scrolled or
    // clipped containers show of them.
    const visibleBoxes = (element) => [...element.getClientRects()].map((r) => visibleBox(element, r))
        .filter((box) => box.right - box.left > 0.5 && box.bottom - box.top > 0.5);
    const visibleBox = (element, r) => {
        let box = { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
        for (let e = element.parentElement; e; e = e.parentElement) {
            const style = getComputedStyle(e);
            if (style.overflowX !== 'visible' || style.overflowY !== 'visible') {
                const clip = e.getBoundingClientRect();
                box = {
                    left: Math.max(box.left, clip.left), top: Math.max(box.top, clip.top),
                    right: Math.min(box.right, clip.right), bottom: Math.min(box.bottom, clip.bottom),
                };
            }
        }
        return box;
    };
    const controls = [...document.querySelectorAll(
        'button, input, select, canvas, #status .panel, .angle-line, legend, label > span, label[for], .side-panel p, .side-panel h2')]
        .filter((e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden')
        .flatMap((e) => visibleBoxes(e).map((box) => ({ name: e.id || `${e.tagName} ${e.textContent.trim().slice(0, 20)}`, box, element: e })));
    const overlaps = [];
    for (let i = 0; i < controls.length; ++i) {
        for (let j = i + 1; j < controls.length; ++j) {
            const a = controls[i];
            const b = controls[j];
            if (a.element === b.element || a.element.contains(b.element) || b.element.contains(a.element)) {
                continue;
            }
            const w = Math.min(a.box.right, b.box.right) - Math.max(a.box.left, b.box.left);
            const h = Math.min(a.box.bottom, b.box.bottom) - Math.max(a.box.top, b.box.top);
            if (w > 0.5 && h > 0.5) {
                overlaps.push(`${a.name} / ${b.name}`);
            }
        }
    }
    const cut = [...document.querySelectorAll('.value-line, .angle-line, #status .panel, legend, .menu button')]
        .filter((e) => e.getClientRects().length > 0 && e.scrollWidth > e.clientWidth + 1)
        .map((e) => `${e.id || e.tagName}: "${e.textContent}"`);
    const room = document.getElementById('drawing-room').getBoundingClientRect();
    const ratio = window.devicePixelRatio;
    // Where the map is shown: its corner and its pixels' size in device pixels.
    const map = document.getElementById('map');
    const mapBox = map.getClientRects().length > 0 ? map.getBoundingClientRect() : null;
    const mapShown = mapBox && {
        left: mapBox.left * ratio, top: mapBox.top * ratio,
        each: (mapBox.width * ratio) / map.width, height: (mapBox.height * ratio) / map.height,
    };
    // A panel below the drawing starts where the drawing ends.
    const panel = [...document.querySelectorAll('.side-panel')].find((p) => !p.hidden);
    const below = panel && document.body.classList.contains('panel-below');
    const gap = below ? panel.getBoundingClientRect().top - shown.bottom : 0;
    return {
        block, covered, overlaps, cut, scale, gap,
        room: { left: room.left, top: room.top, right: room.right, bottom: room.bottom },
        viewport: { width: window.innerWidth, height: window.innerHeight },
        scrolls: document.scrollingElement.scrollWidth > window.innerWidth
            || document.scrollingElement.scrollHeight > window.innerHeight,
        crisp: canvas.classList.contains('crisp'),
        rendering: getComputedStyle(canvas).imageRendering,
        touchAction: getComputedStyle(canvas).touchAction,
        devicePixels: { left: shown.left * ratio, top: shown.top * ratio, each: scale * ratio },
        size: [canvas.width, canvas.height],
        map: mapShown,
    };
}

function assertSound(s, what) {
    const inside = (box, outer) => box.left >= outer.left - 0.5 && box.top >= outer.top - 0.5
        && box.right <= outer.right + 0.5 && box.bottom <= outer.bottom + 0.5;
    assert.ok(inside(s.block, { left: 0, top: 0, right: s.viewport.width, bottom: s.viewport.height }),
        `${what}: the block ${JSON.stringify(s.block)} leaves the screen`);
    assert.ok(inside(s.block, s.room), `${what}: the block leaves the drawing's room`);
    assert.deepEqual(s.covered, [], `${what}: the block is covered`);
    assert.deepEqual(s.overlaps, [], `${what}: controls overlap`);
    assert.deepEqual(s.cut, [], `${what}: texts are cut off`);
    assert.equal(s.scrolls, false, `${what}: the page scrolls`);
    assert.ok(s.gap <= 2, `${what}: ${s.gap} pixels between the drawing and the panel below it`);
    if (s.crisp) {
        // Each drawing pixel a whole number of device pixels, from a whole device pixel.
        const whole = (v) => Math.abs(v - Math.round(v)) < 0.01;
        assert.ok(whole(s.devicePixels.each) && whole(s.devicePixels.left) && whole(s.devicePixels.top),
            `${what}: ${JSON.stringify(s.devicePixels)}`);
        assert.equal(s.rendering, 'pixelated', what);
    }
    if (s.map) {
        const whole = (v) => Math.abs(v - Math.round(v)) < 0.01;
        assert.ok(whole(s.map.left) && whole(s.map.top) && Math.abs(s.map.each - 1) < 1e-6 && Math.abs(s.map.height - 1) < 1e-6,
            `${what}: the map ${JSON.stringify(s.map)}`);
    }
}

describe('every device', () => {
    for (const device of devices) {
        for (const lang of ['en', 'de', 'es', 'fr', 'pt-BR']) {
            test(`${device.name}, ${lang}`, async () => {
                const page = await openPage(session, { ...device, query: `?lang=${lang}` });
                try {
                    await drawFigure(page, { slope: 20, dip: 50, thickness: 2147483647 });
                    const alone = await page.evaluate(survey);
                    assertSound(alone, 'alone');
                    await page.click('#explain-open');
                    const explaining = await page.evaluate(survey);
                    assertSound(explaining, 'with the explanation');
                    // The panel takes at most half of the drawing's size.
                    assert.ok(explaining.scale >= alone.scale / 2 - 1e-9,
                        `squeezed from ${alone.scale} to ${explaining.scale}`);
                    // The map takes the explanation's place, as large as it.
                    await page.click('#map-open');
                    const mapping = await page.evaluate(survey);
                    assert.ok(mapping.map, 'the map is shown');
                    assertSound(mapping, 'with the map');
                    assert.ok(mapping.scale >= alone.scale / 2 - 1e-9,
                        `squeezed from ${alone.scale} to ${mapping.scale}`);
                    await page.click('#practice-open');
                    await page.waitForSelector('#practice-panel:not([hidden])');
                    const practising = await page.evaluate(survey);
                    assertSound(practising, 'during practice');
                    assert.ok(practising.scale >= alone.scale / 2 - 1e-9,
                        `squeezed from ${alone.scale} to ${practising.scale}`);
                    // The solution's lines scroll within the panel.
                    await page.click('#practice-show-solution');
                    assertSound(await page.evaluate(survey), 'with the solution');
                    // Pinch-zoom may start on the drawing.
                    assert.notEqual(alone.touchAction, 'none');
                    assert.deepEqual(page.errors, []);
                } finally {
                    await page.close();
                }
            });
        }
    }
});

describe('a phone', () => {
    test('shows the drawing cut to the block, its labels at least 9 CSS pixels high', async () => {
        const page = await openPage(session, { width: 360, height: 640, ratio: 2, mobile: true, query: '?lang=en' });
        try {
            // The least drawing that holds the block, no room above it.
            assert.deepEqual(await page.$eval('#drawing', (c) => [c.width, c.height]), [800, 570]);
            // A vertical bed on level ground: both labels upright, one above the other.
            await drawFigure(page, { slope: 0, dip: 90 });
            await pressOnDrawing(page, 140, 400);
            assert.equal(await page.$eval('#status-2', (s) => s.textContent), '50');
            const heights = await page.evaluate(() => {
                const canvas = document.getElementById('drawing');
                const scale = canvas.getBoundingClientRect().width / canvas.width;
                const { data, width, height } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
                const rows = [];
                for (let y = 0; y < height; ++y) {
                    for (let x = 0; x < width; ++x) {
                        const at = 4 * (y * width + x);
                        if (data[at] === 0 && data[at + 1] === 0 && data[at + 2] === 255) {
                            rows.push(y);
                            break;
                        }
                    }
                }
                // Rows of blue text in runs: one run a label.
                const runs = [];
                for (const y of rows) {
                    const last = runs[runs.length - 1];
                    if (last && y - last.bottom <= 4) {
                        last.bottom = y;
                    } else {
                        runs.push({ top: y, bottom: y });
                    }
                }
                return runs.map((r) => (r.bottom - r.top + 1) * scale);
            });
            assert.equal(heights.length, 2, `labels ${heights}`);
            for (const h of heights) {
                assert.ok(h >= 9, `a label ${h} CSS pixels high`);
            }
            await page.mouse.up();
        } finally {
            await page.close();
        }
    });

    test('brings up a number keyboard for the value fields', async () => {
        const page = await openPage(session, { width: 360, height: 640, ratio: 2, mobile: true, query: '?lang=en' });
        try {
            for (const line of ['#thickness-line', '#width-line']) {
                await page.click(line);
                await page.waitForSelector('#entry-dialog[open]');
                assert.equal(await page.$eval('#entry-edit', (e) => e.inputMode), 'decimal', line);
                await page.keyboard.press('Escape');
            }
            await page.click('#practice-open');
            assert.equal(await page.$eval('#practice-answer', (e) => e.inputMode), 'decimal');
            assert.equal(await page.$eval('#practice-seed', (e) => e.inputMode), 'numeric');
        } finally {
            await page.close();
        }
    });

    test('leaves pinch-zoom to the browser', async () => {
        const page = await openPage(session, { width: 390, height: 844, ratio: 3, mobile: true, query: '?lang=en' });
        try {
            const viewport = await page.$eval('meta[name="viewport"]', (m) => m.content);
            assert.doesNotMatch(viewport, /user-scalable\s*=\s*(no|0)|maximum-scale\s*=\s*1(\.0*)?\b/);
            const actions = await page.$$eval('*', (all) => all
                .filter((e) => getComputedStyle(e).touchAction === 'none')
                .map((e) => e.id || e.tagName));
            // Only the slider, which a finger drags up and down, keeps the touch for itself.
            assert.deepEqual(actions, ['slider']);
        } finally {
            await page.close();
        }
    });
});

describe('crisp pixels', () => {
    // The screen's own pixels, taken by the browser, against the canvas's: with a whole
    // device pixel ratio every drawing pixel is a square of one colour.
    const cases = [
        { name: 'full size at ratio 2', width: 1366, height: 768, ratio: 2, open: null },
        { name: 'half size at ratio 2, explanation open', width: 960, height: 540, ratio: 2, open: '#explain-open' },
    ];
    for (const c of cases) {
        test(c.name, async () => {
            const page = await openPage(session, { ...c, query: '?lang=en' });
            try {
                await drawFigure(page, { slope: 20, dip: 50 });
                if (c.open) {
                    await page.click(c.open);
                }
                await pressOnDrawing(page, 400, 420);
                const box = await page.$eval('#drawing', (e) => {
                    const r = e.getBoundingClientRect();
                    return { x: r.left, y: r.top, width: r.width, height: r.height, each: r.width / e.width };
                });
                const each = Math.round(box.each * c.ratio);
                assert.ok(each >= 1 && Math.abs(box.each * c.ratio - each) < 1e-6, `${box.each * c.ratio} device pixels a drawing pixel`);
                const shot = await page.screenshot({ clip: { x: box.x, y: box.y, width: box.width, height: box.height }, encoding: 'base64' });
                const differing = await page.evaluate(async (png, k) => {
                    const image = new Image();
                    image.src = `data:image/png;base64,${png}`;
                    await image.decode();
                    const screen = document.createElement('canvas');
                    screen.width = image.width;
                    screen.height = image.height;
                    const context = screen.getContext('2d');
                    context.drawImage(image, 0, 0);
                    const shown = context.getImageData(0, 0, image.width, image.height).data;
                    const canvas = document.getElementById('drawing');
                    const drawn = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
                    let count = 0;
                    for (let y = 0; y < image.height; ++y) {
                        for (let x = 0; x < image.width; ++x) {
                            const s = 4 * (y * image.width + x);
                            const d = 4 * (Math.floor(y / k) * canvas.width + Math.floor(x / k));
                            if (shown[s] !== drawn[d] || shown[s + 1] !== drawn[d + 1] || shown[s + 2] !== drawn[d + 2]) {
                                ++count;
                            }
                        }
                    }
                    return count;
                }, shot, each);
                assert.equal(differing, 0, 'screen pixels that are not their drawing pixel');
                await page.mouse.up();
            } finally {
                await page.close();
            }
        });
    }
});
