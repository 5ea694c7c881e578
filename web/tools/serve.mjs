// node serve.mjs <folder> [port]: serves the built site as static files on 127.0.0.1, for
// trying the page and for the browser tests. Port 0 takes a free one; the address is printed
// as the first line ("http://127.0.0.1:<port>/").
//
// Every answer carries the page's Content-Security-Policy (index.html names the same in a
// meta element, for servers that send none). Files carry validators (ETag, Last-Modified),
// so that a reload asks "changed?" and is answered 304 without the file where it is not.
// Where the site holds a file's pre-compressed form (<file>.br, <file>.gz, written by
// compress.mjs) and the request's Accept-Encoding takes it, that form is sent with its
// Content-Encoding and an ETag of its own; brotli before gzip.
//
// Every file is sent "no-cache" (kept, but asked about before each use): the site's names
// carry no version, so a longer life would let a browser mix an old module with a new page.
// Visits after the first are served by the page's service worker, whose cache is named after
// the site's version; the server only answers its "changed?" with 304.
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';

const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
    '.json': 'application/json; charset=utf-8', '.wasm': 'application/wasm',
    '.png': 'image/png', '.svg': 'image/svg+xml', '.ico': 'image/x-icon',
    '.webmanifest': 'application/manifest+json; charset=utf-8',
};

// The pre-compressed forms, in the order they are preferred.
const encodings = [['br', '.br'], ['gzip', '.gz']];

// The encodings the request's Accept-Encoding takes ("br;q=0" refuses brotli; "*" takes any
// not named).
export function acceptedEncodings(header) {
    const weights = new Map();
    for (const part of String(header || '').split(',')) {
        const [name, ...parameters] = part.trim().toLowerCase().split(';');
        if (!name) {
            continue;
        }
        const q = parameters.map((p) => /^\s*q=([0-9.]+)\s*$/.exec(p)).find(Boolean);
        weights.set(name, q ? Number(q[1]) : 1);
    }
    const weight = (name) => (weights.has(name) ? weights.get(name) : (weights.get('*') ?? 0));
    return encodings.filter(([name]) => weight(name) > 0);
}

export const contentSecurityPolicy = [
    "default-src 'self'", "script-src 'self' 'wasm-unsafe-eval'", "style-src 'self'",
    "img-src 'self' blob: data:", "connect-src 'self'", "object-src 'none'", "base-uri 'none'",
    "form-action 'self'", "frame-ancestors 'none'",
].join('; ');

const security = {
    'Content-Security-Policy': contentSecurityPolicy,
    'X-Content-Type-Options': 'nosniff',
};

// The file's bytes and validators, read again only when its size or time has changed.
const known = new Map();
async function fileAt(file) {
    const info = await stat(file);
    if (!info.isFile()) {
        throw new Error('not a file');
    }
    const seen = known.get(file);
    if (seen && seen.size === info.size && seen.mtimeMs === info.mtimeMs) {
        return seen;
    }
    const body = await readFile(file);
    const entry = {
        body, size: info.size, mtimeMs: info.mtimeMs,
        etag: `"${createHash('sha256').update(body).digest('base64url').slice(0, 27)}"`,
        // HTTP dates count whole seconds.
        lastModified: new Date(Math.floor(info.mtimeMs / 1000) * 1000).toUTCString(),
    };
    known.set(file, entry);
    return entry;
}

// Whether the request's validators say the client holds this version of the file.
function unchanged(request, entry, plain) {
    const match = request.headers['if-none-match'];
    if (match !== undefined) {
        return match.split(',').map((tag) => tag.trim().replace(/^W\//, ''))
            .some((tag) => tag === '*' || tag === entry.etag);
    }
    const since = Date.parse(request.headers['if-modified-since'] || '');
    return !Number.isNaN(since) && Math.floor(plain.mtimeMs / 1000) * 1000 <= since;
}

export function serve(folder, port = 0) {
    const root = normalize(folder + sep);
    const server = createServer(async (request, response) => {
        let path;
        try {
            path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        } catch {
            response.writeHead(400, security).end();
            return;
        }
        const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
        if (!file.startsWith(root) || (request.method !== 'GET' && request.method !== 'HEAD')) {
            response.writeHead(404, security).end();
            return;
        }
        try {
            const plain = await fileAt(file);
            let entry = plain;
            let encoding = null;
            const compressed = [];
            for (const [name, suffix] of encodings) {
                try {
                    compressed.push([name, await fileAt(file + suffix)]);
                } catch {
                    // No such form of this file.
                }
            }
            for (const [name] of acceptedEncodings(request.headers['accept-encoding'])) {
                const form = compressed.find(([candidate]) => candidate === name);
                if (form) {
                    [encoding, entry] = form;
                    break;
                }
            }
            const headers = {
                ...security,
                'Cache-Control': 'no-cache',
                ETag: entry.etag,
                'Last-Modified': plain.lastModified,
                ...(compressed.length > 0 ? { Vary: 'Accept-Encoding' } : {}),
                ...(encoding ? { 'Content-Encoding': encoding } : {}),
            };
            if (unchanged(request, entry, plain)) {
                response.writeHead(304, headers).end();
                return;
            }
            response.writeHead(200, {
                ...headers,
                'Content-Type': types[extname(file)] || 'application/octet-stream',
                'Content-Length': entry.body.length,
            });
            response.end(request.method === 'HEAD' ? undefined : entry.body);
        } catch {
            response.writeHead(404, { ...security, 'Content-Type': 'text/plain' }).end('not found\n');
        }
    });
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', () => resolve(server));
    });
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const [folder, port] = process.argv.slice(2);
    const server = await serve(folder, Number(port || 8080));
    console.log(`http://127.0.0.1:${server.address().port}/`);
}
