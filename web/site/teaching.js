// What the page teaches beside the drawing: the explanation of the setting, kept up to date,
// the sentences practice shares with it, and the terms document. The numbers come from the
// teaching core in the module; the sentences are the desktop's, in its language.
'use strict';

const KorvalenTeaching = (() => {
    const L = KorvalenLanguage;
    const $ = (id) => document.getElementById(id);
    const T = (text) => L.tr('TeachingTexts', text);
    const minus = '\u2212';

    let m = null;
    let page = null;
    let explaining = false;
    // The problem shown while practice runs, or null.
    const problem = () => KorvalenPractice.problem();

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
        const p = problem();
        if (p) {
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
        if (problem()) {
            return problemText(problem());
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
        if (explaining && !KorvalenPractice.running()) {
            showExplanation();
        }
    }

    // Shows the explanation beside the drawing, or hides it; while practice runs the
    // explanation keeps its place for afterwards but stays hidden.
    function setExplaining(on) {
        explaining = on;
        $('explanation').hidden = !explaining || KorvalenPractice.running();
        $('explain-open').setAttribute('aria-pressed', String(explaining));
        shownKey = '';
        sceneChanged();
        page.arrange();
    }

    function toggleExplanation() {
        if (!KorvalenPractice.running()) {
            setExplaining(!explaining);
        }
    }

    // ---- the sentences of practice ----------------------------------------------------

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

    // ---- the terms document ------------------------------------------------------------

    // The document converted at build time, its formatting in a style sheet of its own (the
    // page allows no style written into its elements).
    async function openTerms() {
        const holder = $('terms-document');
        if (!holder.dataset.loaded) {
            holder.dataset.loaded = 'true';
            const sheet = document.createElement('link');
            sheet.rel = 'stylesheet';
            sheet.href = `terms.${L.code}.css`;
            const styled = new Promise((resolve) => {
                sheet.addEventListener('load', resolve);
                sheet.addEventListener('error', resolve);
            });
            document.head.append(sheet);
            const [response] = await Promise.all([fetch(`terms.${L.code}.html`), styled]);
            holder.innerHTML = response.ok ? await response.text() : '';
        }
        if (!$('terms-dialog').open) {
            $('terms-dialog').showModal();
        }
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
        setExplaining,
        explaining: () => explaining,
        openTerms,
        explanationLines,
        problemText,
        checkMessage,
        workedSolution,
        numberText,
        slopeValue,
        dipValue,
    };
})();
