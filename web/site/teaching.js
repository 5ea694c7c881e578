// What the page teaches beside the drawing: the explanation of the setting, kept up to date,
// practice on seeded problems shown on the drawing, and the terms document. The numbers come
// from the teaching core in the module; the sentences are the desktop's, in its language.
'use strict';

const KorvalenTeaching = (() => {
    const L = KorvalenLanguage;
    const $ = (id) => document.getElementById(id);
    const T = (text) => L.tr('TeachingTexts', text);
    const minus = '\u2212';

    let m = null;
    let page = null;
    let practice = null; // the round's state while practice is open
    let explaining = false;

    // ---- numbers and settings as the texts write them ----------------------------------

    function numberText(value) {
        const text = m.UTF8ToString(m._kv_two_decimals(value, L.decimalSeparator().charCodeAt(0)));
        return text.startsWith('-') ? minus + text.slice(1) : text;
    }
    const degrees = (value) => `${value}\u00B0`;
    const towards = (direction) => (direction === 'L'
        ? T('towards the left (west)') : T('towards the right (east)'));
    const slopeValue = (s) => (s.slope === 0 ? T('0\u00B0 (level ground)')
        : `${degrees(s.slope)} ${towards(s.slopeDirection)}`);
    const dipValue = (s) => (s.dip === 0 ? T('0\u00B0 (horizontal bed)')
        : `${degrees(s.dip)} ${towards(s.dipDirection)}`);
    const thicknessSymbol = (e) => (e.thickness < 0 ? '|t|' : 't');

    // A horizontal bed on sloping ground ('horizontal') has no dip direction: sin α.
    function sineSymbol(e) {
        if (e.relation === 'horizontal') {
            return 'sin \u03B1';
        }
        if (e.relation === 'same') {
            return e.absoluteSine ? '|sin(\u03B4 \u2212 \u03B1)|' : 'sin(\u03B4 \u2212 \u03B1)';
        }
        return e.relation === 'opposite' ? 'sin(\u03B4 + \u03B1)' : 'sin \u03B4';
    }

    function sineNumbers(e) {
        const dip = degrees(e.dip);
        const slope = degrees(e.slope);
        if (e.relation === 'horizontal') {
            return `sin ${slope}`;
        }
        if (e.relation === 'same') {
            return e.absoluteSine ? `|sin(${dip} \u2212 ${slope})|` : `sin(${dip} \u2212 ${slope})`;
        }
        return e.relation === 'opposite' ? `sin(${dip} + ${slope})` : `sin ${dip}`;
    }

    function relationKindText(relation) {
        return { same: T('Slope and dip point the same way'),
            opposite: T('Slope and dip point opposite ways'),
            horizontal: T('A horizontal bed: no dip direction') }[relation]
            || T('The ground is level');
    }

    function relationFormulaText(e) {
        const formula = { same: 'Same direction: t = w \u00B7 %1',
            opposite: 'Opposite directions: t = w \u00B7 %1',
            horizontal: 'Horizontal bed: t = w \u00B7 %1' }[e.relation]
            || 'Level ground: t = w \u00B7 %1';
        return L.arg(T(formula), sineSymbol(e));
    }

    // From which side the block is seen: from the west where the ground slopes west steeply.
    function viewSideText(e) {
        return e.seenFromWest
            ? L.arg(T('Block seen from the west (the ground slopes west by %1\u00B0 or more)'), e.westViewFromSlope)
            : T('Block seen from the east');
    }

    function theoreticalWidthText(e) {
        const start = `w = ${thicknessSymbol(e)} / ${sineSymbol(e)} = ${e.thicknessUsed} / ${sineNumbers(e)}`;
        if (e.theoreticalWidth === undefined) {
            return start + L.arg(T(': sin %1 = 0, no finite width'), degrees(e.angle));
        }
        return `${start} = ${numberText(e.theoreticalWidth)}`;
    }

    function measuredWidthText(e) {
        const measured = L.arg(T('Measured on the diagram: %1'), numberText(e.measuredWidth));
        if (e.specialCases.includes('beyond-block') && e.fullWidth !== undefined) {
            return measured + L.arg(T(' (the part on the block; full width %1)'), numberText(e.fullWidth));
        }
        if (e.difference === undefined) {
            return measured;
        }
        return measured + L.arg(T(' (whole-pixel construction: %1%2)'),
            e.difference >= 0 ? '+' : '', numberText(e.difference));
    }

    function verticalThicknessText(e) {
        if (e.verticalThickness === undefined) {
            return T('Vertical thickness: none (the bed is vertical)');
        }
        return L.arg(T('Vertical thickness v = %1 / cos \u03B4 = %2 / cos %3 = %4'),
            thicknessSymbol(e), e.thicknessUsed, degrees(e.dip), numberText(e.verticalThickness));
    }

    function mapWidthText(e) {
        return L.arg(T('Map width h = w \u00B7 cos \u03B1 = %1 \u00B7 cos %2 = %3'),
            numberText(e.measuredWidth), degrees(e.slope), numberText(e.mapWidth));
    }

    function specialCaseText(e, key) {
        switch (key) {
        case 'parallel':
            return T('The bed is parallel to the ground surface: its outcrop has no finite width, and the block shows only what lies inside it.');
        case 'beyond-block':
            return L.arg(T('The outcrop reaches past the block: the width shown (%1) is only the part on the block; the full width is %2.'),
                numberText(e.measuredWidth), e.fullWidth !== undefined ? numberText(e.fullWidth) : T('not finite'));
        case 'vertical':
            return T('A vertical bed: w = t / cos \u03B1 (both forms of the relation agree), and it has no vertical thickness.');
        case 'horizontal':
            return T('A horizontal bed: its vertical thickness equals its true thickness. On sloping ground the diagram draws its outcrop as a band across the slope, w = t / sin \u03B1 wide.');
        case 'cliff':
            return T('A ground slope of 90\u00B0: the ground is a vertical cliff, w = t / cos \u03B4 and the map width is 0.');
        default:
            break;
        }
        if (e.thickness === 0) {
            return T('A thickness of 0: the two contacts coincide, the bed is drawn as a single line and its outcrop has no width.');
        }
        return L.arg(T('A negative thickness: the upper contact is drawn on the other side of the lower one, as a bed %1 thick; the numbers use that size.'),
            e.thicknessUsed);
    }

    // The explanation window's lines for a setting, in its order.
    function explanationLines(e) {
        return [
            L.arg(T('Ground slope \u03B1 = %1'), slopeValue(e)),
            L.arg(T('Dip \u03B4 = %1'), dipValue(e)),
            L.arg(T('True thickness t = %1'), e.thickness),
            relationKindText(e.relation),
            viewSideText(e),
            relationFormulaText(e),
            theoreticalWidthText(e),
            measuredWidthText(e),
            verticalThicknessText(e),
            mapWidthText(e),
            ...e.specialCases.map((key) => specialCaseText(e, key)),
        ];
    }

    function explain(s) {
        const text = m.ccall('kv_explain', 'string',
            ['number', 'number', 'number', 'number', 'number', 'number', 'number'],
            [s.slope, s.slopeDirection.charCodeAt(0), s.dip, s.dipDirection.charCodeAt(0),
                s.trueThickness, m._kv_width(), m._kv_height()]);
        return JSON.parse(text);
    }

    let shownKey = '';
    function showExplanation() {
        const t = page.texts();
        const key = [t.slope, t.slopeDirection, t.dip, t.dipDirection, t.trueThickness,
            m._kv_width(), m._kv_height()].join(' ');
        if (key === shownKey) {
            return;
        }
        shownKey = key;
        const lines = $('explanation-lines');
        lines.replaceChildren(...explanationLines(explain(t)).map((line) => {
            const p = document.createElement('p');
            p.textContent = line;
            return p;
        }));
    }

    // ---- the value lines and the drawing's description --------------------------------

    function showValueLines(t) {
        const thickness = $('thickness-line');
        const width = $('width-line');
        if (practice) {
            const p = practice.problem;
            const widthAsked = p.find === 'width';
            thickness.textContent = L.arg(L.tr('DiagramTexts', 'True Thickness   : %1'),
                widthAsked ? p.thickness : '?');
            width.textContent = L.arg(L.tr('DiagramTexts', 'Width of Outcrop : %1'),
                widthAsked ? '?' : m.UTF8ToString(m._kv_two_decimals(p.given, L.decimalSeparator().charCodeAt(0))));
        } else {
            thickness.textContent = t.thicknessLine;
            width.textContent = t.widthLine;
        }
        // A screen reader reads each value line by its text, numbers included.
        thickness.setAttribute('aria-label', thickness.textContent.trim());
        width.setAttribute('aria-label', width.textContent.trim());
    }

    function drawingDescription(t) {
        if (practice) {
            return problemText(practice.problem);
        }
        const compass = (d) => (d === 'L' ? L.tr('DiagramTexts', 'to the west') : L.tr('DiagramTexts', 'to the east'));
        // A horizontal bed has no dip direction; the view from the west is named.
        const summary = L.arg(L.tr('DiagramTexts', 'Ground slope %1 %2, dip %3 %4, true thickness %5, outcrop width %6'),
            degrees(t.slope), compass(t.slopeDirection), degrees(t.dip),
            t.dip === 0 ? L.tr('DiagramTexts', '(horizontal bed)') : compass(t.dipDirection),
            t.trueThickness, m.UTF8ToString(m._kv_two_decimals(t.outcropWidth, L.decimalSeparator().charCodeAt(0))));
        return m._kv_seen_from_west(t.slope, t.slopeDirection.charCodeAt(0))
            ? L.arg(L.tr('DiagramTexts', '%1, block seen from the west'), summary) : summary;
    }

    function sceneChanged() {
        if (explaining && !practice) {
            showExplanation();
        }
    }

    function toggleExplanation() {
        if (practice) {
            return;
        }
        explaining = !explaining;
        $('explanation').hidden = !explaining;
        $('explain-open').setAttribute('aria-pressed', String(explaining));
        shownKey = '';
        sceneChanged();
    }

    // ---- practice ----------------------------------------------------------------------

    function problemText(p) {
        const statement = p.find === 'width'
            ? L.arg(T('Ground slope \u03B1 = %1, dip \u03B4 = %2, true thickness t = %3. Find the outcrop width w.'),
                slopeValue(p), dipValue(p), Math.round(p.given))
            : L.arg(T('Ground slope \u03B1 = %1, dip \u03B4 = %2, outcrop width w = %3. Find the true thickness t.'),
                slopeValue(p), dipValue(p), numberText(p.given));
        return p.seenFromWest ? `${statement} ${T('The block is seen from the west.')}` : statement;
    }

    // A verdict's numbers with as many decimals as decide it, so that they agree with it.
    function verdictNumber(value, decimals) {
        const text = m.UTF8ToString(m._kv_verdict_number(value, decimals, L.decimalSeparator().charCodeAt(0)));
        return text.startsWith('-') ? minus + text.slice(1) : text;
    }

    function checkMessage(check, typed) {
        const shown = (value) => verdictNumber(value, check.decimals);
        const expected = check.expected !== undefined ? shown(check.expected) : '';
        const answer = check.typed !== undefined ? shown(check.typed) : '';
        switch (check.note) {
        case 'within':
            return L.arg(T('Right: %1 lies within %2 of %3.'), answer, shown(check.tolerance), expected);
        case 'outside':
            return L.arg(T('Wrong: %1 is %2 away from %3; an answer counts within %4.'), answer,
                shown(Math.abs(check.typed - check.expected)), expected, shown(check.tolerance));
        case 'empty':
            return T('Type a number as your answer.');
        case 'not-a-number':
            return L.arg(T("'%1' is not a number."), typed.trim());
        case 'negative':
            return T('Widths and thicknesses are not negative.');
        case 'no-finite':
            return T('Wrong: the bed is parallel to the ground, so its outcrop has no finite width.');
        case 'no-finite-right':
            return T('Right: the bed is parallel to the ground, so its outcrop has no finite width.');
        default:
            return L.arg(T('Wrong: the answer has a finite value, %1.'), expected);
        }
    }

    function answerText(p) {
        if (p.answer === undefined) {
            return T('no finite width');
        }
        return L.arg(p.find === 'width' ? T('w = %1') : T('t = %1'), numberText(p.answer));
    }

    function workedSolution(p) {
        const solution = p.find === 'width' || p.answer === undefined ? theoreticalWidthText(p)
            : L.arg(T('t = w \u00B7 %1 = %2 \u00B7 %3 = %4'), sineSymbol(p), numberText(p.given),
                sineNumbers(p), numberText(p.answer));
        return [relationFormulaText(p), solution, L.arg(T('Answer: %1'), answerText(p)),
            measuredWidthText(p), ...p.specialCases.map((key) => specialCaseText(p, key))];
    }

    const P = (text) => L.plain(L.tr('PracticeWindow', text));

    function buildPracticeDialog() {
        const dialog = $('practice-dialog');
        const difficulty = [['Level ground only', 0], ['Slope and dip the same way', 1],
            ['Slope and dip opposite ways', 2], ['Mixed', 3]];
        const find = [['Find the outcrop width', 0], ['Find the true thickness', 1], ['Mixed', 2]];
        const options = (list, chosen) => list.map(([text, value]) =>
            `<option value="${value}"${value === chosen ? ' selected' : ''}>${T(text)}</option>`).join('');
        dialog.innerHTML = `
<form method="dialog" id="practice-form">
  <h2 id="practice-title"></h2>
  <div class="practice-grid">
    <label for="practice-seed"></label><span><input id="practice-seed" type="number" min="0" max="2147483647" step="1"> <button type="button" id="practice-restart"></button></span>
    <label for="practice-difficulty"></label><select id="practice-difficulty">${options(difficulty, 3)}</select>
    <label for="practice-find"></label><select id="practice-find">${options(find, 2)}</select>
    <span></span><label><input type="checkbox" id="practice-special"> <span id="practice-special-text"></span></label>
  </div>
  <p id="practice-round"></p>
  <p id="practice-problem" aria-live="polite"></p>
  <p id="practice-tolerance"></p>
  <div class="practice-answer"><label for="practice-answer"></label><input id="practice-answer" autocomplete="off">
    <button type="button" id="practice-check"></button><button type="button" id="practice-no-finite"></button></div>
  <p id="practice-verdict" role="status"></p>
  <div id="practice-solution" hidden></div>
  <div class="buttons"><span id="practice-score"></span>
    <button type="button" id="practice-show-solution"></button><button type="button" id="practice-new"></button>
    <button type="submit" value="close" id="practice-close"></button></div>
</form>`;
        $('practice-title').textContent = P('Practice');
        dialog.querySelector('label[for="practice-seed"]').textContent = P('See&d:');
        $('practice-seed').setAttribute('aria-label', P('Seed'));
        $('practice-seed').title = P('The same seed gives the same problems, so a whole class can work on them');
        $('practice-restart').textContent = P('Restart r&ound');
        dialog.querySelector('label[for="practice-difficulty"]').textContent = P('D&ifficulty:');
        dialog.querySelector('label[for="practice-find"]').textContent = P('As&k for:');
        $('practice-special-text').textContent = P('Incl&ude special cases');
        dialog.querySelector('label[for="practice-answer"]').textContent = P('&Your answer:');
        $('practice-check').textContent = P('C&heck');
        $('practice-no-finite').textContent = P('No &finite width');
        $('practice-no-finite').title = P('Answers that the outcrop has no finite width');
        $('practice-show-solution').textContent = P('Show so&lution');
        $('practice-new').textContent = P('&New problem');
        $('practice-close').textContent = P('Close');
        $('practice-tolerance').textContent = T('An answer counts as right when it lies within 1 pixel or 2 % of the expected value, whichever is larger.');

        // A typed seed counts once Enter is pressed or the box is left.
        $('practice-seed').addEventListener('change', startRound);
        $('practice-restart').addEventListener('click', startRound);
        $('practice-difficulty').addEventListener('change', startRound);
        $('practice-find').addEventListener('change', startRound);
        $('practice-special').addEventListener('change', startRound);
        $('practice-check').addEventListener('click', () => {
            const typed = $('practice-answer').value;
            showVerdict(JSON.parse(page.withText(typed, (at) =>
                m.UTF8ToString(m._kv_practice_check(at, L.decimalSeparator().charCodeAt(0))))), typed);
        });
        $('practice-answer').addEventListener('keydown', (event) => {
            if (event.key === 'Enter') {
                event.preventDefault();
                $('practice-check').click();
            }
        });
        $('practice-no-finite').addEventListener('click', () =>
            showVerdict(JSON.parse(m.UTF8ToString(m._kv_practice_check_no_finite())), ''));
        $('practice-show-solution').addEventListener('click', showSolution);
        $('practice-new').addEventListener('click', () => {
            m._kv_practice_next();
            showProblem();
        });
        dialog.addEventListener('close', endPractice);
    }

    function readProblem() {
        return JSON.parse(m.UTF8ToString(m._kv_practice_problem(m._kv_width(), m._kv_height())));
    }

    function startRound() {
        const seed = Math.max(0, Math.min(2147483647, Math.trunc(Number($('practice-seed').value) || 0)));
        $('practice-seed').value = String(seed);
        m._kv_practice_start(seed, Number($('practice-difficulty').value),
            $('practice-special').checked ? 1 : 0, Number($('practice-find').value));
        $('practice-no-finite').hidden = !$('practice-special').checked;
        showProblem();
    }

    // The problem's setting on the drawing with its labels, "?" for what is asked.
    function showProblem() {
        const p = readProblem();
        practice.problem = p;
        m._kv_show_settings(p.slope, p.slopeDirection.charCodeAt(0), p.dip, p.dipDirection.charCodeAt(0), p.thickness);
        m._kv_paint();
        const widthAsked = p.find === 'width';
        const sep = L.decimalSeparator().charCodeAt(0);
        const widthTag = L.arg(L.tr('DiagramAnnotation', 'OW %1'),
            widthAsked ? '?' : m.UTF8ToString(m._kv_two_decimals(p.given, sep)));
        const thicknessTag = L.arg(L.tr('DiagramAnnotation', ' TT %1'),
            widthAsked ? String(p.thickness).padStart(3, ' ') : '?');
        const legend = [L.arg(T('Ground slope %1'), slopeValue(p)), L.arg(T('Dip %1'), dipValue(p))];
        const texts = [widthTag, thicknessTag, ...legend];
        const pointers = texts.map((text) => {
            const size = m.lengthBytesUTF8(text) + 1;
            const at = m._malloc(size);
            m.stringToUTF8(text, at, size);
            return at;
        });
        m._kv_label_problem(...pointers);
        pointers.forEach((at) => m._free(at));
        page.refresh();
        $('status-2').textContent = '';
        $('practice-round').textContent = L.arg(L.tr('PracticeWindow', 'Seed %1, problem %2'), p.seed, p.number);
        $('practice-problem').textContent = problemText(p);
        $('practice-answer').value = '';
        $('practice-verdict').textContent = '';
        $('practice-solution').hidden = true;
        showScore(p);
        $('practice-answer').focus();
    }

    function showVerdict(check, typed) {
        $('practice-verdict').textContent = checkMessage(check, typed);
        if (check.verdict === 'invalid') {
            $('practice-answer').focus();
            $('practice-answer').select();
            return;
        }
        showSolution();
    }

    function showSolution() {
        m._kv_practice_reveal();
        const p = readProblem();
        const solution = $('practice-solution');
        solution.replaceChildren(...workedSolution(p).map((line) => {
            const element = document.createElement('p');
            element.textContent = line;
            return element;
        }));
        solution.hidden = false;
        showScore(p);
    }

    function showScore(p) {
        $('practice-score').textContent = L.arg(L.tr('PracticeWindow', 'Score: %1 right of %2'), p.right, p.counted);
    }

    function setLocked(locked) {
        for (const id of ['slider', 'thickness-line', 'width-line', 'explain-open']) {
            $(id).disabled = locked;
        }
        for (const radio of document.querySelectorAll('#controls input[type="radio"]')) {
            radio.disabled = locked;
        }
    }

    function openPractice() {
        if (practice) {
            return;
        }
        const t = page.texts();
        practice = { before: { ...t }, problem: null };
        if (!$('practice-seed')) {
            buildPracticeDialog();
            $('practice-seed').value = String(1 + Math.floor(Math.random() * 99999));
        }
        $('explanation').hidden = true;
        setLocked(true);
        $('practice-open').setAttribute('aria-pressed', 'true');
        $('practice-dialog').show();
        startRound();
    }

    // Closing practice gives the drawing back the setting it had before.
    function endPractice() {
        if (!practice) {
            return;
        }
        const b = practice.before;
        practice = null;
        setLocked(false);
        m._kv_show_settings(b.slope, b.slopeDirection.charCodeAt(0), b.dip, b.dipDirection.charCodeAt(0), b.trueThickness);
        m._kv_target(b.target);
        page.refresh();
        $('practice-open').setAttribute('aria-pressed', 'false');
        $('explanation').hidden = !explaining;
        shownKey = '';
        sceneChanged();
    }

    // ---- the terms document ------------------------------------------------------------

    async function openTerms() {
        const holder = $('terms-document');
        if (!holder.dataset.loaded) {
            const response = await fetch(`terms.${L.code}.html`);
            holder.innerHTML = response.ok ? await response.text() : '';
            holder.dataset.loaded = 'true';
        }
        $('terms-dialog').showModal();
    }

    return {
        attach(module, pageFunctions) {
            m = module;
            page = pageFunctions;
        },
        sceneChanged,
        showValueLines,
        drawingDescription,
        toggleExplanation,
        openPractice,
        openTerms,
        locked: () => practice !== null,
        explanationLines,
        problemText,
    };
})();
