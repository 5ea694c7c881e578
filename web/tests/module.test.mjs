// The WebAssembly module under Node.js: the number texts, which there go through the C
// library's printf instead of the desktop's std::to_chars, round as the desktop's do.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { test } from 'node:test';

import { site } from './harness.mjs';

const require = createRequire(import.meta.url);
// The module's bytes handed over: its loader would fetch them, which Node.js does not do for
// a file.
const module = await require(join(site, 'korvalen.js'))({
    wasmBinary: readFileSync(join(site, 'korvalen.wasm')),
});

// Halves at the second decimal go away from zero, decided on 18 significant digits.
const twoDecimals = [
    [50, '50.00'], [117.047, '117.05'], [2.125, '2.13'], [-2.125, '-2.13'], [0.005, '0.01'],
    [-0.001, '-0.00'], [1.005, '1.00'], [99.999, '100.00'], [1e20, '100000000000000000000.00'],
    [4.9e-324, '0.00'], [Infinity, 'INF'], [NaN, 'NAN'],
];
for (const [value, text] of twoDecimals) {
    test(`two decimals of ${value}`, () => {
        assert.equal(module.UTF8ToString(module._kv_two_decimals(value, 46)), text);
    });
}
