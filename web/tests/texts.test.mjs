// The page's teaching texts against the desktop's windows, in every language: the
// explanation and the drawing's description for a table of settings that holds every
// relation and special case, the practice panel's choices, and rounds of every kind of
// problem with their statements, value lines, verdicts, worked solutions and scores.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { drawFigure, openBrowser, openPage } from './harness.mjs';

const teachingTexts = process.env.KORVALEN_TEACHING_TEXTS;

const settings = [
    { name: 'same way', slope: 20, dip: 50 },
    { name: 'same way, the dip gentler', slope: 40, dip: 10 },
    { name: 'opposite ways, seen from the west', slope: 30, slopeDir: 'L', dip: 40 },
    { name: 'level ground', slope: 0, dip: 45, dipDir: 'L' },
    { name: 'parallel to the ground', slope: 30, dip: 30 },
    { name: 'reaching past the block', slope: 0, dip: 3 },
    { name: 'vertical and negative', slope: 10, dip: 90, thickness: -40 },
    { name: 'horizontal on a slope', slope: 20, slopeDir: 'L', dip: 0 },
    { name: 'a cliff', slope: 90, slopeDir: 'L', dip: 90 },
    { name: 'no thickness', slope: 20, dip: 50, thickness: 0 },
];

// Each kind of problem, and either, with answers that are empty, no number, negative, wrong
// and right or near the tolerance's edge.
const rounds = [
    { name: 'either kind, special cases', seed: 4711, difficulty: 3, find: -1, special: true, problems: 4, answers: ['', 'abc', '-3', '40'] },
    { name: 'the outcrop width', seed: 21, difficulty: 1, find: 0, special: true, problems: 3, answers: ['12.5'] },
    { name: 'the true thickness', seed: 1247, difficulty: 3, find: 1, special: false, problems: 2, answers: ['40', '37.998'] },
    { name: 'the true thickness from a map', seed: 12, difficulty: 3, find: 2, special: true, problems: 3, answers: ['30'] },
    { name: 'the width on a map', seed: 99, difficulty: 2, find: 3, special: false, problems: 3, answers: ['x', '55'] },
    { name: 'the apparent dip on the front face', seed: 31, difficulty: 3, find: 4, special: false, problems: 2, answers: ['-3', '20'] },
    { name: 'the true dip from the apparent dips', seed: 8, difficulty: 1, find: 5, special: false, problems: 2, answers: ['30', '45.5'] },
    { name: 'the thickness with the strike oblique', seed: 64, difficulty: 2, find: 6, special: true, problems: 2, answers: ['50'] },
];

// The desktop's texts for the tables, from its windows in `lang`.
function desktopTexts(lang, folder) {
    const cases = join(folder, `cases.${lang}.json`);
    writeFileSync(cases, JSON.stringify({
        settings: settings.map((s) => ({ slope: s.slope, slopeDirection: s.slopeDir || 'R', dip: s.dip,
            dipDirection: s.dipDir || 'R', thickness: s.thickness ?? 50 })),
        rounds,
    }));
    return JSON.parse(execFileSync(teachingTexts, [lang, cases],
        { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LANG: 'C.UTF-8' } }));
}

const paragraphs = (page, selector) => page.$$eval(`${selector} p`, (ps) => ps.map((p) => p.textContent));

// A round on the page, answered as the desktop's was.
async function pageRound(page, round) {
    await page.click('#practice-open');
    await page.waitForSelector('#practice-panel:not([hidden])');
    await page.evaluate((r) => {
        const $ = (id) => document.getElementById(id);
        const set = (id, value) => {
            $(id).value = String(value);
            $(id).dispatchEvent(new Event('change'));
        };
        $('practice-special').checked = r.special;
        set('practice-difficulty', r.difficulty);
        set('practice-find', r.find);
        set('practice-seed', r.seed);
    }, round);
    const problems = [];
    for (let n = 0; n < round.problems; ++n) {
        const shown = await page.evaluate(() => {
            const text = (id) => document.getElementById(id).textContent;
            return {
                round: text('practice-round'), statement: text('practice-problem'),
                tolerance: text('practice-tolerance'),
                widthLine: text('width-line'), thicknessLine: text('thickness-line'),
                description: document.getElementById('drawing').getAttribute('aria-description'),
            };
        });
        shown.verdicts = [];
        for (const answer of round.answers) {
            await page.$eval('#practice-answer', (input, typed) => { input.value = typed; }, answer);
            await page.click('#practice-check');
            shown.verdicts.push(await page.$eval('#practice-verdict', (p) => p.textContent));
        }
        if (await page.$eval('#practice-solution', (s) => s.hidden)) {
            await page.click('#practice-show-solution');
        }
        shown.solution = await paragraphs(page, '#practice-solution');
        shown.score = await page.$eval('#practice-score', (s) => s.textContent);
        problems.push(shown);
        await page.click('#practice-new');
    }
    await page.click('#practice-close');
    return problems;
}

let session;
let folder;
before(async () => {
    session = await openBrowser();
    folder = mkdtempSync(join(tmpdir(), 'korvalen-texts-'));
});
after(async () => {
    await session.close();
    rmSync(folder, { recursive: true, force: true });
});

for (const lang of ['en', 'de', 'es', 'fr', 'pt_BR']) {
    describe(`the desktop's teaching texts in ${lang}`, () => {
        let desktop;
        let page;
        before(async () => {
            desktop = desktopTexts(lang, folder);
            page = await openPage(session, { query: `?size=800x640&lang=${lang}` });
        });
        after(async () => {
            assert.deepEqual(page.errors, []);
            await page.close();
        });

        test('the explanation and the description of every setting', async () => {
            await page.click('#explain-open');
            for (const [i, s] of settings.entries()) {
                await drawFigure(page, s);
                const lines = await paragraphs(page, '#explanation-lines');
                const description = await page.$eval('#drawing', (d) => d.getAttribute('aria-description'));
                assert.deepEqual({ lines, description },
                    { lines: desktop.settings[i].explanation, description: desktop.settings[i].description }, s.name);
            }
            await page.click('#explain-open');
        });

        test('the map form agrees where the outcrop has a finite width', () => {
            const mapForm = {
                en: 'From the map, with the relation\'s width w = ', de: 'Aus der Karte, mit der Breite nach der Beziehung w = ',
                es: 'Desde el mapa, con la anchura de la relación w = ', fr: 'D\'après la carte, avec la largeur de la relation w = ',
                pt_BR: 'Pelo mapa, com a largura da relação w = ',
            }[lang];
            const agreeing = (name) => desktop.settings[settings.findIndex((s) => s.name === name)]
                .explanation.filter((line) => line.startsWith(mapForm)).length;
            assert.equal(agreeing('same way'), 1);
            assert.equal(agreeing('level ground'), 1);
            assert.equal(agreeing('parallel to the ground'), 0);
        });

        test('the practice panel offers the window\'s choices, every kind of problem among them', async () => {
            await page.click('#practice-open');
            await page.waitForSelector('#practice-panel:not([hidden])');
            const offered = await page.evaluate(() => {
                const texts = (id) => [...document.getElementById(id).options].map((o) => o.textContent);
                return { difficulties: texts('practice-difficulty'), kinds: texts('practice-find'),
                    tolerance: document.getElementById('practice-tolerance').textContent };
            });
            await page.click('#practice-close');
            assert.deepEqual(offered, desktop.choices);
            assert.equal(offered.kinds.length, 9);
        });

        for (const [i, round] of rounds.entries()) {
            test(`a round asking for ${round.name}`, async () => {
                const problems = await pageRound(page, round);
                for (const [n, shown] of problems.entries()) {
                    assert.deepEqual(shown, desktop.rounds[i][n], `${round.name}, problem ${n + 1}`);
                }
            });
        }
    });
}
