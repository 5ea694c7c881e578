// The page: the main window's controls around the drawing, forwarding every action to the
// diagram scene in the WebAssembly module and showing what it reports back.
'use strict';

const KorvalenPage = (() => {
    const L = KorvalenLanguage;
    const $ = (id) => document.getElementById(id);

    let m = null; // the module
    let drawing = null;
    let texts = null; // what the controls show, from the scene
    let pressed = false;
    // A prediction's marker is held by the pointer (see KorvalenPractice.marker).
    let markerHeld = false;
    let pressKey = null; // the key that holds the press it made, or null
    let pressWords = null; // what the page says of that press, from the module
    let started = false;

    function translateStatic() {
        for (const element of document.querySelectorAll('[data-tr]')) {
            const [context, text] = element.dataset.tr.split('|');
            element.textContent = L.plain(L.tr(context, text));
        }
        $('slider').setAttribute('aria-label', L.tr('TForm1', 'Angle'));
        $('drawing').setAttribute('aria-label', L.tr('TForm1', 'Block diagram'));
        $('status-2').setAttribute('aria-label', L.tr('TForm1', 'Length of the thickness line'));
        $('status-2').title = L.tr('TForm1',
            "Length of the thickness line: the distance between the bed's contacts, measured at right angles to them");
        $('set-group').setAttribute('aria-label', L.tr('TForm1', 'Set'));
        $('direction-group').setAttribute('aria-label', L.tr('TForm1', 'Direction'));
        pressWords = JSON.parse(m.UTF8ToString(m._kv_press_words()));
        $('drawing').title = pressWords.keys;
        $('thickness-line').title = L.tr('TForm1', 'Click to change TT');
        $('width-line').title = L.tr('TForm1', 'Click to change outcrop width');
        showLanguages();
    }

    // The menu's language choice: each language by its own name, in its own language.
    function showLanguages() {
        const choice = $('language-choice');
        choice.setAttribute('aria-label', L.tr('web', 'Language'));
        choice.title = L.tr('web', 'Language');
        choice.replaceChildren(...L.languages().map((language) => {
            const option = document.createElement('option');
            option.value = language.code;
            option.lang = L.tagFor(language.code);
            option.textContent = language.name;
            option.selected = language.code === L.code;
            return option;
        }));
    }

    // A language chosen in the menu is kept for the next visits; the page then starts again
    // in it, its setting, panels and round kept as through any reload.
    function chooseLanguage() {
        if (L.choose($('language-choice').value)) {
            save();
            window.location.reload();
        }
    }

    // Each status panel as wide as the longest text it shows in the language, so that no text
    // is cut and the bar keeps its rows while the texts change.
    function sizeStatusPanels() {
        const degrees = '90\u00B0';
        const longest = [
            [L.arg(L.tr('DiagramTexts', 'Ground Slope - %1'), degrees), 'X:9999  Y:9999'],
            [L.arg(L.tr('DiagramTexts', 'Dip of bed - %1'), degrees)],
            ['0000000.00000000'],
        ];
        const context = document.createElement('canvas').getContext('2d');
        longest.forEach((candidates, i) => {
            const panel = $(`status-${i}`);
            const style = getComputedStyle(panel);
            context.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
            const text = Math.max(...candidates.map((t) => context.measureText(t).width));
            const frame = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight)
                + parseFloat(style.borderLeftWidth) + parseFloat(style.borderRightWidth);
            panel.style.minWidth = `${Math.ceil(text + frame) + 2}px`;
        });
    }

    function withText(text, call) {
        return withTexts([text], (pointers) => call(pointers[0]));
    }

    // Each text in the module's memory for the call, freed after it.
    function withTexts(list, call) {
        const pointers = list.map((text) => {
            const size = m.lengthBytesUTF8(text) + 1;
            const at = m._malloc(size);
            m.stringToUTF8(text, at, size);
            return at;
        });
        try {
            return call(pointers);
        } finally {
            pointers.forEach((at) => m._free(at));
        }
    }

    // ---- showing what the scene reports ------------------------------------------------

    function refresh() {
        m._kv_paint();
        drawing.copyChanged();
        showTexts();
        KorvalenTeaching.sceneChanged();
        KorvalenMap.sceneChanged();
        save();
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
        KorvalenAzimuth.show(texts);
        for (let i = 0; i < 3; ++i) {
            $(`status-${i}`).textContent = texts.status[i];
        }
        // A problem's thickness line would give its answer away.
        if (KorvalenPractice.running()) {
            $('status-2').textContent = '';
        }
        const slider = $('slider');
        slider.min = String(texts.sliderMinimum);
        slider.max = String(texts.sliderMaximum);
        // While a problem is shown its setting takes no input.
        for (const id of ['slider', 'thickness-line', 'width-line', 'ground-open']) {
            $(id).disabled = texts.settingLocked;
        }
        for (const radio of document.querySelectorAll('#controls input[type="radio"]')) {
            radio.disabled = texts.settingLocked;
        }
        // Nor does its ground: the ground dialog goes, and would cover the practice panel.
        if (texts.settingLocked) {
            KorvalenGround.close();
        }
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

    // ---- the arrangement and the drawing's size -----------------------------------------

    // "?size=800x640" draws at exactly that size, as korvalen-render's --size does, whatever
    // the room (shown reduced where the room is smaller).
    function askedSize() {
        const asked = /^(\d{1,5})x(\d{1,5})$/.exec(new URLSearchParams(window.location.search).get('size') || '');
        return asked ? { width: Number(asked[1]), height: Number(asked[2]) } : null;
    }

    function layoutOf(width, height) {
        return KorvalenDrawing.drawingLayout(width, height, window.devicePixelRatio || 1, askedSize());
    }

    function shownPanel() {
        if (KorvalenPractice.running()) {
            // A problem read from a map can have its map beside the practice panel.
            return KorvalenMap.visible() ? 'practice-map' : 'practice';
        }
        if (KorvalenTeaching.explaining()) {
            return 'explanation';
        }
        return KorvalenMap.shown() ? 'map' : null;
    }

    // The page arranged for the panel shown, then the drawing fitted to its room.
    function arrange() {
        if (!started) {
            return;
        }
        KorvalenArrangement.arrange(shownPanel(), layoutOf, sizeStatusPanels);
        fitDrawing();
    }

    // The drawing in its room: made at the layout's size, centred across and at the top of a
    // taller room, its corner on a whole device pixel.
    function fitDrawing() {
        const room = $('drawing-room');
        const width = room.clientWidth;
        const height = room.clientHeight;
        const layout = layoutOf(width, height);
        const resized = m._kv_width() !== layout.width || m._kv_height() !== layout.height;
        if (resized) {
            m._kv_resize(layout.width, layout.height);
        }
        const ratio = window.devicePixelRatio || 1;
        const corner = room.getBoundingClientRect();
        const onDevicePixel = (start, offset) => offset + (Math.round((start + offset) * ratio) - (start + offset) * ratio) / ratio;
        const left = onDevicePixel(corner.left + room.clientLeft, Math.max(0, Math.floor((width - layout.width * layout.scale) / 2)));
        const top = onDevicePixel(corner.top + room.clientTop, 0);
        drawing.show(layout, left, top);
        const magnification = tagMagnification(layout.scale);
        if (magnification !== shownMagnification) {
            shownMagnification = magnification;
            m._kv_set_tag_magnification(magnification);
        }
        if (resized || magnification !== drawnMagnification) {
            drawnMagnification = magnification;
            KorvalenPractice.drawingResized();
        }
        refresh();
    }

    // The labels' texts (OW, TT) on a drawing shown reduced are drawn two or three times as
    // large, each of their pixels a square, so that they stay readable: at least this many
    // CSS pixels high.
    const leastTagHeight = 9;
    const mostMagnification = 3;
    let tagInkHeight = 0;
    let shownMagnification = 1;
    let drawnMagnification = 1;

    function tagMagnification(scale) {
        if (scale <= 0 || tagInkHeight <= 0) {
            return 1;
        }
        return Math.max(1, Math.min(mostMagnification, Math.ceil(leastTagHeight / (tagInkHeight * scale) - 1e-9)));
    }

    // ---- the value entry dialog --------------------------------------------------------

    // Text with every character of code 0 to 32 removed from both ends.
    function trimControlAndSpaces(text) {
        return text.replace(/^[\u0000-\u0020]+|[\u0000-\u0020]+$/g, '');
    }

    let entryTarget = 1; // 1 the thickness, 2 the outcrop width
    function openEntry(target) {
        if (KorvalenPractice.running()) {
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

    // OK: the value is taken or refused with a message; the dialog closes either way.
    function confirmEntry() {
        const typed = trimControlAndSpaces($('entry-edit').value);
        const refusal = withText(typed, (at) =>
            (entryTarget === 1 ? m._kv_type_thickness(at) : m._kv_type_width(at)));
        refresh();
        if (refusal >= 0) {
            showMessage(withText(typed, (at) => m.UTF8ToString(m._kv_refusal_text(refusal, at))));
        }
    }

    function showMessage(text) {
        $('message-text').textContent = text;
        $('message-dialog').showModal();
    }

    // ---- pointer and press-and-hold ----------------------------------------------------

    function pointerMove(event) {
        const p = drawing.drawingPoint(event);
        if (markerHeld) {
            KorvalenPractice.marker('drag', p.x, p.y);
            return;
        }
        m._kv_move(p.x, p.y);
        showTexts();
    }

    function pointerDown(event) {
        // A prediction's press (mouse, pen or touch) takes the nearer marker, which follows.
        if (event.button === 0 && event.isPrimary && KorvalenPractice.predicting()) {
            event.preventDefault();
            $('drawing').setPointerCapture(event.pointerId);
            $('drawing').focus({ preventScroll: true });
            markerHeld = true;
            const p = drawing.drawingPoint(event);
            KorvalenPractice.marker('press', p.x, p.y);
            return;
        }
        if (event.button !== 0 || KorvalenPractice.running() || !event.isPrimary) {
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

    // The release, or the browser taking the touch for a pinch or a scroll.
    function pointerUp() {
        markerHeld = false;
        if (!pressed) {
            return;
        }
        pressed = false;
        m._kv_release();
        refresh();
    }

    // The press from the keyboard: L, Enter or Space on the drawing press at the bed's middle,
    // where a pointer's press labels it, and letting the key go releases it.
    const pressKeys = ['l', 'L', 'Enter', ' '];

    function keyPress(event) {
        if (!pressKeys.includes(event.key) || event.ctrlKey || event.metaKey || event.altKey) {
            return;
        }
        event.preventDefault();
        if (event.repeat || pressed || KorvalenPractice.running()) {
            return;
        }
        const middle = m.HEAP32.subarray(m._kv_bed_middle() >> 2);
        if (middle[0] === 0) {
            KorvalenTeaching.announce([pressWords.noBed]);
            return;
        }
        m._kv_move(middle[1], middle[2]);
        m._kv_press(middle[1], middle[2]);
        pressed = true;
        pressKey = event.key.toLowerCase();
        drawing.copyChanged();
        showTexts();
        KorvalenTeaching.announce([pressWords.labelled]);
    }

    function keyRelease(event) {
        if (pressKey === null || event.key.toLowerCase() !== pressKey) {
            return;
        }
        pressKey = null;
        pointerUp();
        KorvalenTeaching.announce([pressWords.released]);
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

    // ---- the session -------------------------------------------------------------------

    function save() {
        if (!started) {
            return;
        }
        KorvalenSession.save({
            language: L.asked(),
            // During practice the setting is the one it gives back.
            setting: KorvalenPractice.settingBefore() || KorvalenSession.settingOf(texts),
            explaining: KorvalenTeaching.explaining(),
            map: KorvalenMap.shown(),
            practice: KorvalenPractice.saved(),
        });
    }

    // The setting, the explanation or the map and a round of the page before its reload.
    function restore(session) {
        const s = session.setting;
        m._kv_show_settings(s.slope, s.slopeDirection.charCodeAt(0), s.dip, s.dipDirection.charCodeAt(0), s.trueThickness,
            KorvalenSession.azimuthOf(s));
        KorvalenGround.restore(s.valley);
        m._kv_target(s.target);
        refresh();
        if (session.explaining) {
            KorvalenTeaching.setExplaining(true);
        } else if (session.map) {
            KorvalenMap.setShown(true);
        }
        if (session.practice) {
            KorvalenPractice.open(session.practice);
        }
    }

    // ---- keys --------------------------------------------------------------------------

    // The window's slider is vertical with its least angle at the top: Up and Right take the
    // angle down by one, Down and Left up by one, Page Up and Page Down by its page of two,
    // Home and End to the ends.
    const sliderSteps = { ArrowUp: -1, ArrowRight: -1, ArrowDown: 1, ArrowLeft: 1, PageUp: -2, PageDown: 2 };

    function sliderKey(event) {
        const slider = $('slider');
        const now = Number(slider.value);
        let value;
        if (event.key in sliderSteps) {
            value = now + sliderSteps[event.key];
        } else if (event.key === 'Home' || event.key === 'End') {
            value = Number(event.key === 'Home' ? slider.min : slider.max);
        } else {
            return;
        }
        event.preventDefault();
        value = Math.max(Number(slider.min), Math.min(Number(slider.max), value));
        if (value !== now) {
            slider.value = String(value);
            slider.dispatchEvent(new Event('input'));
        }
    }

    // The menu's shortcuts, in every state: the browser never takes them (reload, help, save
    // page). Behind a dialog they wait, as the window's do behind its dialogs; during practice
    // Practice brings the panel forward, Explain is off and Map is off but for a problem read
    // from a map.
    const shortcuts = {
        f1: 'terms-open', 'Ctrl+s': 'save-png', 'Ctrl+e': 'explain-open', 'Ctrl+r': 'practice-open',
        'Ctrl+m': 'map-open',
    };

    function shortcutKey(event) {
        if (event.altKey || event.shiftKey) {
            return;
        }
        const command = shortcuts[(event.ctrlKey || event.metaKey ? 'Ctrl+' : '') + event.key.toLowerCase()];
        if (!command) {
            return;
        }
        event.preventDefault();
        if (!document.querySelector('dialog[open]') && !$(command).disabled) {
            $(command).click();
        }
    }

    // ---- wiring ------------------------------------------------------------------------

    function wire() {
        const slider = $('slider');
        slider.addEventListener('input', () => {
            m._kv_slider(Number(slider.value));
            refresh();
        });
        slider.addEventListener('keydown', sliderKey);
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
        canvas.addEventListener('keydown', (event) => KorvalenPractice.markerKey(event));
        canvas.addEventListener('keydown', keyPress);
        canvas.addEventListener('keyup', keyRelease);
        // Focus leaving the drawing while the key is held lets the press go, as the key would.
        canvas.addEventListener('blur', () => keyRelease({ key: pressKey || '' }));

        $('save-png').addEventListener('click', savePng);
        $('terms-open').addEventListener('click', KorvalenTeaching.openTerms);
        $('explain-open').addEventListener('click', KorvalenTeaching.toggleExplanation);
        $('map-open').addEventListener('click', KorvalenMap.toggle);
        $('practice-open').addEventListener('click', () => KorvalenPractice.open());
        $('language-choice').addEventListener('change', chooseLanguage);
        document.addEventListener('keydown', shortcutKey);
        window.addEventListener('resize', arrange);
        // The menu, the controls and the status bar change their height with their texts
        // (a value line that wraps, a language's longer words): the page is arranged again.
        // The value lines grow inside the column without changing its size, and may leave the
        // column too little room for the rest.
        const rearrange = new ResizeObserver(() => arrange());
        for (const part of [document.querySelector('.menu'), $('controls'), $('value-panel'), $('status')]) {
            rearrange.observe(part);
        }
        new ResizeObserver(() => fitDrawing()).observe($('drawing-room'));
    }

    async function start() {
        // Opened as a file, the page only says how to serve it (file-notice.js).
        if (KorvalenFileNotice.opened) {
            return;
        }
        m = await KorvalenModule();
        // The language first: the scene made below speaks it.
        L.load(m);
        translateStatic();
        const session = KorvalenSession.load();
        const first = layoutOf($('drawing-room').clientWidth, $('drawing-room').clientHeight);
        m._kv_create(first.width, first.height);
        tagInkHeight = m._kv_tag_ink_height();
        drawing = new KorvalenDrawing.Drawing($('drawing'), m);
        const pageFunctions = { refresh, showTexts, withText, withTexts, showMessage, arrange, save, texts: () => texts };
        KorvalenTeaching.attach(m, pageFunctions);
        KorvalenPractice.attach(m, pageFunctions);
        KorvalenAzimuth.attach(m, pageFunctions);
        KorvalenMap.attach(m, pageFunctions);
        KorvalenGround.attach(m, pageFunctions);
        wire();
        showTexts();
        started = true;
        arrange();
        if (session) {
            restore(session);
        }
        save();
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
        pressed: () => pressed,
        refresh,
    };
})();
