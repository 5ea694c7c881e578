// The page: the main window's controls around the drawing, forwarding every action to the
// diagram scene in the WebAssembly module and showing what it reports back.
'use strict';

const KorvalenPage = (() => {
    const L = KorvalenLanguage;
    const $ = (id) => document.getElementById(id);

    // The page's own few texts, which the desktop does not have.
    const webTexts = {
        de: { 'Save as PNG': 'Als PNG speichern' },
    };
    function trText(context, text) {
        if (context === 'web') {
            return (webTexts[L.code] && webTexts[L.code][text]) || text;
        }
        return L.tr(context, text);
    }

    let m = null; // the module
    let drawing = null;
    let texts = null; // what the controls show, from the scene
    let pressed = false;
    const languageFields = [
        ['DiagramTexts', 'Slope : %1'], ['DiagramTexts', 'Dip : %1'],
        ['DiagramTexts', 'Ground Slope - %1'], ['DiagramTexts', 'Dip of bed - %1'],
        ['DiagramTexts', 'True Thickness   : %1'], ['DiagramTexts', 'Width of Outcrop : %1'],
        ['DiagramTexts', 'Set Slope Direction'], ['DiagramTexts', 'Set Dip Direction'],
        ['DiagramAnnotation', 'OW %1'], ['DiagramAnnotation', ' TT %1'],
    ];

    function translateStatic() {
        for (const element of document.querySelectorAll('[data-tr]')) {
            const [context, text] = element.dataset.tr.split('|');
            element.textContent = L.plain(trText(context, text));
        }
        $('slider').setAttribute('aria-label', L.tr('TForm1', 'Angle'));
        $('drawing').setAttribute('aria-label', L.tr('TForm1', 'Block diagram'));
        $('status-2').setAttribute('aria-label', L.tr('TForm1', 'Length of the thickness line'));
        $('status-2').title = L.tr('TForm1',
            "Length of the thickness line: the distance between the bed's contacts, measured at right angles to them");
        $('set-group').setAttribute('aria-label', L.tr('TForm1', 'Set'));
        $('direction-group').setAttribute('aria-label', L.tr('TForm1', 'Direction'));
        $('thickness-line').title = L.tr('TForm1', 'Click to change TT');
        $('width-line').title = L.tr('TForm1', 'Click to change outcrop width');
    }

    function withText(text, call) {
        const size = m.lengthBytesUTF8(text) + 1;
        const at = m._malloc(size);
        m.stringToUTF8(text, at, size);
        try {
            return call(at);
        } finally {
            m._free(at);
        }
    }

    // ---- showing what the scene reports ------------------------------------------------

    function refresh() {
        m._kv_paint();
        drawing.copyChanged();
        showTexts();
        KorvalenTeaching.sceneChanged();
    }

    function showTexts() {
        texts = JSON.parse(m.UTF8ToString(m._kv_texts()));
        $('slope-line').textContent = texts.slopeLine;
        $('dip-line').textContent = texts.dipLine;
        $('slope-line').classList.toggle('disabled', !texts.slopeEnabled);
        $('dip-line').classList.toggle('disabled', !texts.dipEnabled);
        $('slope-line').setAttribute('aria-disabled', String(!texts.slopeEnabled));
        $('dip-line').setAttribute('aria-disabled', String(!texts.dipEnabled));
        KorvalenTeaching.showValueLines(texts);
        $('direction-caption').textContent = texts.directionCaption;
        for (let i = 0; i < 3; ++i) {
            $(`status-${i}`).textContent = texts.status[i];
        }
        // A problem's thickness line would give its answer away.
        if (KorvalenTeaching.locked()) {
            $('status-2').textContent = '';
        }
        const slider = $('slider');
        if (Number(slider.value) !== texts.position) {
            slider.value = String(texts.position);
        }
        slider.setAttribute('aria-valuetext', texts.target === 1 ? texts.dipLine : texts.slopeLine);
        $('slider-description').textContent = texts.target === 1
            ? L.tr('TForm1', 'Sets the dip of the bed, 0 to 90 degrees')
            : L.tr('TForm1', 'Sets the ground slope, 0 to 90 degrees');
        document.querySelector(`input[name="target"][value="${texts.target}"]`).checked = true;
        document.querySelector(`input[name="direction"][value="${texts.direction}"]`).checked = true;
        $('drawing').classList.toggle('over-bed', texts.overBed);
        $('drawing').setAttribute('aria-description', KorvalenTeaching.drawingDescription(texts));
    }

    // ---- the drawing's size ------------------------------------------------------------

    // "?size=800x640" draws at exactly that size, as korvalen-render's --size does, whatever
    // the room (shown reduced where the room is smaller).
    function askedSize() {
        const asked = /^(\d{1,5})x(\d{1,5})$/.exec(new URLSearchParams(window.location.search).get('size') || '');
        return asked ? { width: Number(asked[1]), height: Number(asked[2]) } : null;
    }

    function fitDrawing() {
        const room = $('drawing-room');
        const width = Math.floor(room.clientWidth);
        const height = Math.floor(room.clientHeight);
        const size = askedSize() || KorvalenDrawing.drawingSize(width, height);
        const scale = KorvalenDrawing.viewScale(size, width, height);
        if (m._kv_width() !== size.width || m._kv_height() !== size.height) {
            m._kv_resize(size.width, size.height);
        }
        drawing.setSize(size.width, size.height, scale);
        refresh();
    }

    // ---- the value entry dialog --------------------------------------------------------

    // Text with every character of code 0 to 32 removed from both ends.
    function trimControlAndSpaces(text) {
        return text.replace(/^[\u0000-\u0020]+|[\u0000-\u0020]+$/g, '');
    }

    let entryTarget = 1; // 1 the thickness, 2 the outcrop width
    function openEntry(target) {
        if (KorvalenTeaching.locked()) {
            return;
        }
        entryTarget = target;
        const edit = $('entry-edit');
        $('entry-caption').textContent = target === 1
            ? L.tr('Tinputdlg', 'True Thickness') : L.tr('Tinputdlg', 'Width of Outcrop');
        edit.value = target === 1 ? String(texts.trueThickness)
            : m.UTF8ToString(m._kv_two_decimals(texts.outcropWidth, L.decimalSeparator().charCodeAt(0)));
        $('entry-dialog').showModal();
        edit.select();
    }

    const refusalTexts = [
        "'%1' is not a valid integer value",
        "'%1' is not a valid floating point value",
        "'%1' is not a valid outcrop width: the true thickness derived from it does not fit a 32-bit integer",
    ];

    // OK: the value is taken or refused with a message; the dialog closes either way.
    function confirmEntry() {
        const typed = trimControlAndSpaces($('entry-edit').value);
        const refusal = withText(typed, (at) =>
            (entryTarget === 1 ? m._kv_type_thickness(at) : m._kv_type_width(at)));
        refresh();
        if (refusal >= 0) {
            showMessage(L.arg(L.tr('Tinputdlg', refusalTexts[refusal]), typed));
        }
    }

    function showMessage(text) {
        $('message-text').textContent = text;
        $('message-dialog').showModal();
    }

    // ---- pointer and press-and-hold ----------------------------------------------------

    function pointerMove(event) {
        const p = drawing.drawingPoint(event);
        m._kv_move(p.x, p.y);
        showTexts();
    }

    function pointerDown(event) {
        if (event.button !== 0 || KorvalenTeaching.locked()) {
            return;
        }
        event.preventDefault();
        $('drawing').setPointerCapture(event.pointerId);
        const p = drawing.drawingPoint(event);
        m._kv_move(p.x, p.y);
        m._kv_press(p.x, p.y);
        pressed = true;
        drawing.copyChanged();
        showTexts();
    }

    function pointerUp() {
        if (!pressed) {
            return;
        }
        pressed = false;
        m._kv_release();
        refresh();
    }

    // ---- saving ------------------------------------------------------------------------

    function savePng() {
        $('drawing').toBlob((blob) => {
            const link = document.createElement('a');
            link.href = URL.createObjectURL(blob);
            link.download = 'korvalen.png';
            link.click();
            setTimeout(() => URL.revokeObjectURL(link.href), 10000);
        }, 'image/png');
    }

    // ---- wiring ------------------------------------------------------------------------

    function wire() {
        const slider = $('slider');
        slider.addEventListener('input', () => {
            m._kv_slider(Number(slider.value));
            refresh();
        });
        // The desktop's slider moves two degrees a page.
        slider.addEventListener('keydown', (event) => {
            const page = { PageUp: 2, PageDown: -2 }[event.key];
            if (page !== undefined) {
                event.preventDefault();
                const value = Math.max(0, Math.min(90, Number(slider.value) + page));
                if (value !== Number(slider.value)) {
                    slider.value = String(value);
                    slider.dispatchEvent(new Event('input'));
                }
            }
        });
        for (const radio of document.querySelectorAll('input[name="target"]')) {
            radio.addEventListener('change', () => {
                m._kv_target(Number(radio.value));
                refresh();
            });
        }
        for (const radio of document.querySelectorAll('input[name="direction"]')) {
            radio.addEventListener('change', () => {
                m._kv_direction(radio.value.charCodeAt(0));
                refresh();
            });
        }
        $('thickness-line').addEventListener('click', () => openEntry(1));
        $('width-line').addEventListener('click', () => openEntry(2));
        $('entry-form').addEventListener('submit', (event) => {
            const button = event.submitter;
            if (button && button.value === 'ok') {
                // Closed first, so the message box is not stacked on the entry dialog.
                event.preventDefault();
                $('entry-dialog').close();
                confirmEntry();
            }
        });

        const canvas = $('drawing');
        canvas.addEventListener('pointermove', pointerMove);
        canvas.addEventListener('pointerdown', pointerDown);
        canvas.addEventListener('pointerup', pointerUp);
        canvas.addEventListener('pointercancel', pointerUp);
        canvas.addEventListener('contextmenu', (event) => event.preventDefault());

        $('save-png').addEventListener('click', savePng);
        $('terms-open').addEventListener('click', KorvalenTeaching.openTerms);
        $('explain-open').addEventListener('click', KorvalenTeaching.toggleExplanation);
        $('practice-open').addEventListener('click', KorvalenTeaching.openPractice);
        document.addEventListener('keydown', (event) => {
            const key = (event.ctrlKey || event.metaKey ? 'Ctrl+' : '') + event.key.toLowerCase();
            const command = { f1: 'terms-open', 'Ctrl+s': 'save-png', 'Ctrl+e': 'explain-open', 'Ctrl+r': 'practice-open' }[key];
            if (command && !document.querySelector('dialog[open]')) {
                event.preventDefault();
                $(command).click();
            }
        });
        new ResizeObserver(() => fitDrawing()).observe($('drawing-room'));
    }

    async function start() {
        const [module] = await Promise.all([KorvalenModule(), L.load()]);
        m = module;
        translateStatic();
        languageFields.forEach(([context, text], field) =>
            withText(L.tr(context, text), (at) => m._kv_set_language_text(field, at)));
        const separator = L.decimalSeparator().charCodeAt(0);
        m._kv_set_separators(separator, separator);
        const room = $('drawing-room');
        const size = askedSize() || KorvalenDrawing.drawingSize(room.clientWidth, room.clientHeight);
        m._kv_create(size.width, size.height);
        drawing = new KorvalenDrawing.Drawing($('drawing'), m);
        KorvalenTeaching.attach(m, { refresh, showTexts, withText, showMessage, texts: () => texts });
        wire();
        fitDrawing();
        performance.mark('korvalen-ready');
        document.body.dataset.ready = 'true';
        // The labels' glyphs, unpacked once the page has shown itself and waits for its user.
        const whenIdle = window.requestIdleCallback || ((call) => setTimeout(call, 200));
        whenIdle(() => m._kv_prepare_glyphs());
    }

    // A browser without WebAssembly, or a site missing a file, says so instead of showing
    // dead controls.
    const ready = start().catch((error) => {
        const notice = document.createElement('p');
        notice.id = 'start-failure';
        notice.setAttribute('role', 'alert');
        notice.textContent = `Korvalen could not start in this browser: ${error && error.message ? error.message : error}`;
        document.body.prepend(notice);
        throw error;
    });
    return {
        ready,
        module: () => m,
        drawing: () => drawing,
        texts: () => texts,
        refresh,
    };
})();
