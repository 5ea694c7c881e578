// node compress.mjs <folder>: writes beside each compressible file of the built site its
// brotli (<file>.br, quality 11) and gzip (<file>.gz, level 9) forms, for servers that send a
// file's pre-compressed form to a browser that accepts it (serve.mjs; nginx's gzip_static and
// brotli_static; Apache's rewrite rules in the README). Each keeps its file's modification
// time, so that the validators of all three forms name the same version.
import { readdirSync, readFileSync, statSync, utimesSync, writeFileSync } from 'node:fs';
import { extname, join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

// The kinds of file that compress; pictures in PNG already are.
export const compressible = new Set(['.wasm', '.js', '.mjs', '.html', '.css', '.svg', '.ico', '.json',
    '.webmanifest']);

export function compressFolder(folder) {
    let written = 0;
    for (const name of readdirSync(folder)) {
        const file = join(folder, name);
        const info = statSync(file);
        if (!info.isFile() || !compressible.has(extname(name))) {
            continue;
        }
        const body = readFileSync(file);
        const text = extname(name) !== '.wasm' && extname(name) !== '.ico';
        const br = brotliCompressSync(body, {
            params: {
                [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
                [constants.BROTLI_PARAM_MODE]: text ? constants.BROTLI_MODE_TEXT : constants.BROTLI_MODE_GENERIC,
                [constants.BROTLI_PARAM_SIZE_HINT]: body.length,
            },
        });
        const gz = gzipSync(body, { level: 9 });
        for (const [suffix, data] of [['.br', br], ['.gz', gz]]) {
            writeFileSync(file + suffix, data);
            utimesSync(file + suffix, info.atime, info.mtime);
            written += data.length;
        }
    }
    return written;
}

if (import.meta.url === `file://${process.argv[1]}`) {
    compressFolder(process.argv[2]);
}
