// The project's own server: validators on every file, so that a reload is answered 304
// without the file where it has not changed; the page's Content-Security-Policy on every
// answer, the same as the page names in its meta element; the icon the browsers ask for.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { contentSecurityPolicy, serve } from '../tools/serve.mjs';
import { site } from './harness.mjs';

let server;
let base;
before(async () => {
    server = await serve(site, 0);
    base = `http://127.0.0.1:${server.address().port}/`;
});
after(() => server.close());

describe('validators', () => {
    for (const file of ['', 'korvalen.wasm', 'page.js', 'terms.de.html']) {
        test(`/${file}`, async () => {
            const first = await fetch(base + file);
            assert.equal(first.status, 200);
            const body = Buffer.from(await first.arrayBuffer());
            assert.deepEqual(body, readFileSync(join(site, file || 'index.html')));
            const etag = first.headers.get('etag');
            const modified = first.headers.get('last-modified');
            assert.match(etag, /^"[^"]+"$/);
            assert.ok(!Number.isNaN(Date.parse(modified)), modified);
            for (const headers of [{ 'If-None-Match': etag }, { 'If-None-Match': `"other", W/${etag}` },
                { 'If-Modified-Since': modified }]) {
                const again = await fetch(base + file, { headers });
                assert.equal(again.status, 304, JSON.stringify(headers));
                assert.equal((await again.arrayBuffer()).byteLength, 0);
                assert.equal(again.headers.get('etag'), etag);
            }
            // Another version, or an older time, gets the file.
            for (const headers of [{ 'If-None-Match': '"other"' },
                { 'If-Modified-Since': new Date(Date.parse(modified) - 1000).toUTCString() }]) {
                assert.equal((await fetch(base + file, { headers })).status, 200, JSON.stringify(headers));
            }
        });
    }
});

describe('security', () => {
    test('every answer carries the policy, which the page names too', async () => {
        const page = await fetch(base);
        assert.equal(page.headers.get('content-security-policy'), contentSecurityPolicy);
        assert.equal(page.headers.get('x-content-type-options'), 'nosniff');
        assert.equal((await fetch(`${base}missing.js`)).headers.get('content-security-policy'), contentSecurityPolicy);
        const html = await page.text();
        const meta = /<meta http-equiv="Content-Security-Policy" content="([^"]*)">/.exec(html);
        assert.ok(meta, 'no policy in the page');
        // A meta element cannot name the frames the page may be shown in.
        assert.equal(meta[1], contentSecurityPolicy.replace("; frame-ancestors 'none'", ''));
        // Nothing the policy forbids: no script or style written into the page.
        assert.doesNotMatch(html, /<script(?![^>]*\bsrc=)[^>]*>|<style|\sstyle=|\son[a-z]+=/i);
    });

    test('the site holds no code made from text', () => {
        for (const file of ['korvalen.js', 'page.js', 'practice.js', 'teaching.js', 'drawing.js', 'session.js',
            'arrangement.js', 'language.js']) {
            const code = readFileSync(join(site, file), 'utf8');
            assert.doesNotMatch(code, /\beval\s*\(|new\s+Function\s*\(|setTimeout\s*\(\s*['"`]/, file);
        }
    });
});

describe('icon', () => {
    test('favicon.ico is the program\'s icon', async () => {
        const answer = await fetch(`${base}favicon.ico`);
        assert.equal(answer.status, 200);
        assert.equal(answer.headers.get('content-type'), 'image/x-icon');
        const icon = Buffer.from(await answer.arrayBuffer());
        // One picture, a PNG of 48 x 48, after the 6 + 16 bytes of the icon's header.
        assert.deepEqual([icon.readUInt16LE(0), icon.readUInt16LE(2), icon.readUInt16LE(4)], [0, 1, 1]);
        assert.deepEqual([icon[6], icon[7]], [48, 48]);
        assert.deepEqual(icon.subarray(22), readFileSync(join(site, 'favicon.png')));
        assert.equal((await fetch(`${base}favicon.svg`)).status, 200);
    });
});
