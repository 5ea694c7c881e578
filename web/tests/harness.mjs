// What the browser tests share: the static server, headless Chromium, the page driven as a
// user drives it, and korvalen-render's figures to compare against.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

import { serve } from '../tools/serve.mjs';

export const site = process.env.KORVALEN_SITE;
export const render = process.env.KORVALEN_RENDER;
const chromium = process.env.KORVALEN_CHROMIUM || '/usr/bin/chromium';

// The server and the browser for one test file.
export async function openBrowser() {
    const server = await serve(site, 0);
    const profile = mkdtempSync(join(tmpdir(), 'korvalen-chromium-'));
    const browser = await puppeteer.launch({
        executablePath: chromium,
        headless: true,
        userDataDir: profile,
        args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
            '--disable-component-update', '--disable-sync', '--no-first-run',
            '--force-device-scale-factor=1', '--font-render-hinting=none'],
    });
    const base = `http://127.0.0.1:${server.address().port}/`;
    return {
        base,
        browser,
        async close() {
            await browser.close();
            server.close();
            rmSync(profile, { recursive: true, force: true });
        },
    };
}

// A new page at the given viewport (CSS pixels, `ratio` device pixels to each; `mobile` a
// touch screen that scales the page), the site loaded with the query given, ready to use and
// with the labels' turned glyphs, which it fetches once it is ready.
// The page keeps what went wrong: script errors, files the server did not give, and what
// the Content-Security-Policy refused.
export async function openPage(session, { width = 1366, height = 768, ratio = 1, mobile = false, query = '' } = {}) {
    const page = await session.browser.newPage();
    await page.setViewport({ width, height, deviceScaleFactor: ratio, isMobile: mobile, hasTouch: mobile });
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('response', (response) => {
        if (response.status() >= 400) {
            errors.push(`${response.status()} ${response.url()}`);
        }
    });
    page.on('console', (message) => {
        if (message.type() === 'error') {
            errors.push(message.text());
        }
    });
    await page.evaluateOnNewDocument(() => {
        document.addEventListener('securitypolicyviolation', (event) => {
            console.error(`refused by the policy: ${event.violatedDirective} ${event.blockedURI}`);
        });
    });
    page.errors = errors;
    await page.goto(session.base + query, { waitUntil: 'load' });
    await page.waitForSelector('body[data-ready="true"][data-glyphs="true"]', { timeout: 10000 });
    return page;
}

// The page loaded again, as the browser's reload does, and ready.
export async function reloadPage(page) {
    await page.reload({ waitUntil: 'load' });
    await page.waitForSelector('body[data-ready="true"][data-glyphs="true"]', { timeout: 10000 });
}

// The steps korvalen-render takes for a figure, on the page's own controls: what the slider
// sets, its direction and angle for the slope and then the dip, the typed value, slider
// steps, and a press held on the drawing.
export async function drawFigure(page, figure) {
    await page.evaluate((f) => {
        const $ = (id) => document.getElementById(id);
        const choose = (name, value) => document.querySelector(`input[name="${name}"][value="${value}"]`).click();
        const slide = (value) => {
            const slider = $('slider');
            slider.value = String(value);
            slider.dispatchEvent(new Event('input'));
        };
        const type = (line, text) => {
            $(line).click();
            $('entry-edit').value = text;
            $('entry-ok').click();
        };
        choose('target', 0);
        choose('direction', f.slopeDir || 'R');
        slide(f.slope ?? 0);
        choose('target', 1);
        choose('direction', f.dipDir || 'R');
        slide(f.dip ?? 90);
        if (f.width !== undefined) {
            type('width-line', f.width);
        } else {
            type('thickness-line', String(f.thickness ?? 50));
        }
        for (const step of f.steps || []) {
            const [what, angle] = step.split(':');
            choose('target', what === 'dip' ? 1 : 0);
            slide(Number(angle));
        }
    }, figure);
    if (figure.press) {
        await pressOnDrawing(page, figure.press[0], figure.press[1]);
    }
}

// The mouse pressed and held on drawing pixel (x, y), through the shown (maybe reduced) canvas.
export async function pressOnDrawing(page, x, y) {
    const point = await page.evaluate((px, py) => {
        const canvas = document.getElementById('drawing');
        const box = canvas.getBoundingClientRect();
        const scale = box.width / canvas.width;
        return { x: box.left + (px + 0.5) * scale, y: box.top + (py + 0.5) * scale };
    }, x, y);
    await page.mouse.move(point.x, point.y);
    await page.mouse.down();
}

// The canvas's pixels as RGBA bytes with its size: the drawing's, or the canvas `id`.
export async function canvasPixels(page, id = 'drawing') {
    const { width, height, data } = await page.evaluate((canvasId) => {
        const canvas = document.getElementById(canvasId);
        const image = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
        let binary = '';
        const bytes = image.data;
        for (let i = 0; i < bytes.length; i += 0x8000) {
            binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        }
        return { width: canvas.width, height: canvas.height, data: btoa(binary) };
    }, id);
    return { width, height, data: Buffer.from(data, 'base64') };
}

// What the controls show, under the names korvalen-render's JSON gives them.
export async function controlTexts(page) {
    return page.evaluate(() => {
        const text = (id) => document.getElementById(id).textContent;
        return {
            Label1: text('slope-line'), Label5: text('dip-line'),
            Label2: text('width-line'), Label3: text('thickness-line'),
            RadioGroup1: text('direction-caption'),
            StatusPanel0: text('status-0'), StatusPanel1: text('status-1'), StatusPanel2: text('status-2'),
        };
    });
}

// korvalen-render's arguments for a figure; `valley` ({ side, gradient, falls }) its ground.
export function renderArguments(figure, width, height) {
    const args = ['--size', `${width}x${height}`, '--slope', String(figure.slope ?? 0),
        '--slope-dir', figure.slopeDir || 'R', '--dip', String(figure.dip ?? 90),
        '--dip-dir', figure.dipDir || 'R'];
    if (figure.width !== undefined) {
        args.push('--outcrop-width', figure.width);
    } else {
        args.push('--thickness', String(figure.thickness ?? 50));
    }
    if (figure.steps) {
        args.push('--steps', figure.steps.join(','));
    }
    if (figure.valley) {
        const v = figure.valley;
        args.push('--ground', 'valley', '--valley-slope', String(v.side), '--valley-gradient', String(v.gradient),
            '--valley-falls', v.falls || 'N');
    }
    if (figure.press) {
        args.push('--press', figure.press.join(','));
    }
    return args;
}

// The desktop's figure: its pixels as RGBA bytes top-down, and the window's texts.
export function desktopFigure(figure, width, height, folder) {
    const bmp = join(folder, 'figure.bmp');
    const json = execFileSync(render, [...renderArguments(figure, width, height), '--out', bmp, '--json'],
        { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LANG: 'C.UTF-8' } });
    return { ...readBmp(readFileSync(bmp)), texts: JSON.parse(json).texts };
}

// The desktop renderer's map of a figure's final setting at width x height map pixels, its
// texts magnified `scale` times, as RGBA bytes top-down.
export function desktopMap(figure, width, height, folder, scale = 1) {
    const bmp = join(folder, 'map.bmp');
    execFileSync(render, [...renderArguments(figure, 800, 640), '--out', join(folder, 'figure.bmp'),
        '--map', bmp, '--map-size', `${width}x${height}`, '--map-scale', String(scale)],
    { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LANG: 'C.UTF-8' } });
    return readBmp(readFileSync(bmp));
}

// An uncompressed 24-bit BMP as RGBA bytes, top row first.
export function readBmp(file) {
    const offset = file.readUInt32LE(10);
    const width = file.readInt32LE(18);
    const rawHeight = file.readInt32LE(22);
    const bits = file.readUInt16LE(28);
    if (bits !== 24 || file.readUInt32LE(30) !== 0) {
        throw new Error(`unexpected BMP: ${bits} bits, compression ${file.readUInt32LE(30)}`);
    }
    const height = Math.abs(rawHeight);
    const stride = Math.ceil((width * 3) / 4) * 4;
    const data = Buffer.alloc(width * height * 4);
    for (let row = 0; row < height; ++row) {
        const from = offset + (rawHeight > 0 ? height - 1 - row : row) * stride;
        for (let x = 0; x < width; ++x) {
            const at = (row * width + x) * 4;
            data[at] = file[from + 3 * x + 2];
            data[at + 1] = file[from + 3 * x + 1];
            data[at + 2] = file[from + 3 * x];
            data[at + 3] = 255;
        }
    }
    return { width, height, data };
}

// Nothing when the two pictures are equal, otherwise where and how they first differ.
export function pictureDifference(a, b) {
    if (a.width !== b.width || a.height !== b.height) {
        return `size ${a.width}x${a.height} against ${b.width}x${b.height}`;
    }
    let count = 0;
    let first = null;
    for (let i = 0; i < a.data.length; i += 4) {
        if (a.data[i] !== b.data[i] || a.data[i + 1] !== b.data[i + 1] || a.data[i + 2] !== b.data[i + 2]) {
            ++count;
            if (!first) {
                const pixel = i / 4;
                first = `(${pixel % a.width}, ${Math.floor(pixel / a.width)}): `
                    + `${[...a.data.subarray(i, i + 3)]} against ${[...b.data.subarray(i, i + 3)]}`;
            }
        }
    }
    return count === 0 ? null : `${count} pixels differ, the first at ${first}`;
}
