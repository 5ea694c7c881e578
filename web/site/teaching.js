// What the page teaches beside the drawing: the explanation of the setting, kept up to date,
// the value lines and the drawing's description while a problem is shown, and the terms
// document. Every sentence comes from the module, made by the same code as the desktop's in
// the page's language; this file only puts them on the page.
'use strict';

const KorvalenTeaching = (() => {
    const L = KorvalenLanguage;
    const $ = (id) => document.getElementById(id);

    let m = null;
    let page = null;
    let explaining = false;
    // The problem shown while practice runs, or null.
    const problem = () => KorvalenPractice.problem();

    const json = (pointer) => JSON.parse(m.UTF8ToString(pointer));

    // The explanation of the setting the scene shows, its azimuth and ground included.
    function explainShown() {
        return JSON.parse(m.UTF8ToString(m._kv_explain_shown()));
    }

    // Each text a paragraph of its own.
    function showLines(holder, lines) {
        holder.replaceChildren(...lines.map((line) => {
            const p = document.createElement('p');
            p.textContent = line;
            return p;
        }));
    }

    let shownKey = '';
    function showExplanation() {
        const t = page.texts();
        const key = [t.slope, t.slopeDirection, t.dip, t.dipDirection, t.trueThickness, t.dipAzimuth,
            t.valleySlope, t.valleyGradient, t.valleyFalls, m._kv_width(), m._kv_height()].join(' ');
        if (key === shownKey) {
            return;
        }
        shownKey = key;
        showLines($('explanation-lines'), explainShown().lines);
    }

    // ---- the value lines and the drawing's description --------------------------------

    function showValueLines(t) {
        const thickness = $('thickness-line');
        const width = $('width-line');
        const p = problem();
        thickness.textContent = p ? p.thicknessLine : t.thicknessLine;
        width.textContent = p ? p.widthLine : t.widthLine;
        // A screen reader reads each value line by its text, numbers included.
        thickness.setAttribute('aria-label', thickness.textContent.trim());
        width.setAttribute('aria-label', width.textContent.trim());
    }

    // The problem's statement while one is shown, otherwise the setting in one line.
    function drawingDescription(t) {
        if (problem()) {
            return problem().statement;
        }
        return m.UTF8ToString(m._kv_drawing_summary(t.slope, t.slopeDirection.charCodeAt(0), t.dip,
            t.dipDirection.charCodeAt(0), t.trueThickness, t.outcropWidth));
    }

    function sceneChanged() {
        if (explaining && !KorvalenPractice.running()) {
            showExplanation();
        }
    }

    // Shows the explanation beside the drawing, or hides it (the map, which shares its place,
    // closes as it opens); while practice runs the
    // explanation keeps its place for afterwards but stays hidden.
    function setExplaining(on) {
        explaining = on;
        if (on && KorvalenMap.shown()) {
            KorvalenMap.setShown(false);
        }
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
        showLines,
        json,
    };
})();
