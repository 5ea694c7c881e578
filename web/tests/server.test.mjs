// The project's own server: validators on every file, so that a reload is answered 304
// without the file where it has not changed; the pre-compressed forms for the encodings a
// request takes; the page's Content-Security-Policy on every answer, the same as the page
// names in its meta element; the icon the browsers ask for.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { get } from 'node:http';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';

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

// The answer as sent, its body not decoded (fetch would undo the encoding).
function raw(url, headers = {}) {
    return new Promise((resolve, reject) => {
        get(url, { headers }, (response) => {
            const parts = [];
            response.on('data', (part) => parts.push(part));
            response.on('end', () => resolve({
                status: response.statusCode, headers: response.headers, body: Buffer.concat(parts),
            }));
        }).on('error', reject);
    });
}

describe('encodings', () => {
    const decode = { br: brotliDecompressSync, gzip: gunzipSync };
    // What each Accept-Encoding gets: brotli before gzip, a refused one ("q=0") passed over.
    const cases = [
        ['gzip, deflate, br', 'br'], ['br;q=1.0, gzip;q=0.8', 'br'], ['gzip', 'gzip'],
        ['br;q=0, gzip', 'gzip'], ['*', 'br'], ['*, br;q=0', 'gzip'], ['identity', null],
        ['', null], ['gzip;q=0, br;q=0', null],
    ];
    for (const file of ['index.html', 'korvalen.wasm', 'page.js', 'manifest.webmanifest', 'terms.de.html']) {
        test(`/${file}`, async () => {
            const plain = readFileSync(join(site, file));
            const identity = await raw(base + file);
            const tags = new Set([identity.headers.etag]);
            for (const [accepted, encoding] of cases) {
                const answer = await raw(base + file, { 'Accept-Encoding': accepted });
                assert.equal(answer.status, 200, accepted);
                assert.equal(answer.headers['content-type'], identity.headers['content-type'], accepted);
                assert.equal(answer.headers.vary, 'Accept-Encoding', accepted);
                assert.equal(answer.headers['content-encoding'], encoding ?? undefined, accepted);
                assert.equal(Number(answer.headers['content-length']), answer.body.length, accepted);
                assert.deepEqual(encoding ? decode[encoding](answer.body) : answer.body, plain, accepted);
                if (encoding) {
                    assert.ok(answer.body.length < plain.length, `${accepted}: ${answer.body.length} bytes`);
                }
                assert.equal(answer.headers['last-modified'], identity.headers['last-modified'], accepted);
                tags.add(answer.headers.etag);
                // Each form is asked about by its own tag, and by the file's time.
                for (const headers of [{ 'If-None-Match': answer.headers.etag },
                    { 'If-Modified-Since': answer.headers['last-modified'] }]) {
                    const again = await raw(base + file, { 'Accept-Encoding': accepted, ...headers });
                    assert.equal(again.status, 304, `${accepted} ${JSON.stringify(headers)}`);
                    assert.equal(again.body.length, 0);
                    assert.equal(again.headers.etag, answer.headers.etag);
                }
            }
            // Three forms, three tags: a cache holding one form never takes another for it.
            assert.equal(tags.size, 3);
            const brotli = await raw(base + file, { 'Accept-Encoding': 'br', 'If-None-Match': identity.headers.etag });
            assert.equal(brotli.status, 200);
        });
    }

    test('a picture is sent as it is', async () => {
        const answer = await raw(`${base}icon-192.png`, { 'Accept-Encoding': 'br, gzip' });
        assert.equal(answer.headers['content-type'], 'image/png');
        assert.equal(answer.headers['content-encoding'], undefined);
        assert.deepEqual(answer.body, readFileSync(join(site, 'icon-192.png')));
    });

    test('the page and its worker are asked about before each use', async () => {
        for (const file of ['', 'sw.js', 'korvalen.wasm']) {
            assert.equal((await raw(base + file)).headers['cache-control'], 'no-cache', file);
        }
    });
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
            'arrangement.js', 'language.js', 'file-notice.js', 'serve-words.js', 'glyphs.js', 'install.js', 'sw.js']) {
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
