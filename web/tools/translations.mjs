// node translations.mjs <korvalen_de.ts> <out.json>: the desktop's translation as JSON for the
// page, { "<context>": { "<English text>": "<translation>" } }, so the page's German texts
// are the windows' own. Unfinished or empty translations are left out (the English shows).
import { readFileSync, writeFileSync } from 'node:fs';

const unescape = (text) =>
    text.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"')
        .replace(/&apos;/g, "'").replace(/&#x([0-9a-fA-F]+);/g, (_, h) => String.fromCodePoint(parseInt(h, 16)))
        .replace(/&#([0-9]+);/g, (_, d) => String.fromCodePoint(parseInt(d, 10))).replace(/&amp;/g, '&');

const [input, output] = process.argv.slice(2);
const ts = readFileSync(input, 'utf8');
const table = {};
for (const context of ts.matchAll(/<context>\s*<name>([^<]*)<\/name>([\s\S]*?)<\/context>/g)) {
    const name = unescape(context[1]).replace(/^korvalen::/, '');
    const messages = (table[name] ??= {});
    for (const m of context[2].matchAll(/<message>([\s\S]*?)<\/message>/g)) {
        const source = /<source>([\s\S]*?)<\/source>/.exec(m[1]);
        const translation = /<translation(?![^>]*type="(?:unfinished|vanished|obsolete)")[^>]*>([\s\S]*?)<\/translation>/.exec(m[1]);
        if (source && translation && translation[1] !== '') {
            messages[unescape(source[1])] = unescape(translation[1]);
        }
    }
}
writeFileSync(output, JSON.stringify(table, null, 1) + '\n');
