// The map of the ground surface in its panel beside or below the drawing: painted by the
// module for the scene's setting at the panel's size in device pixels, each map pixel one
// device pixel, its texts magnified for the device pixel ratio, its values as text beside it
// for a reader. Shown instead of the explanation
// (one panel at a time shares the room with the drawing). While practice runs it is hidden,
// but for a problem read from a map: that one's map can be shown beside the practice panel,
// its front edge carrying the problem's givens; the map outside practice waits for its end.
'use strict';

const KorvalenMap = (() => {
    const L = KorvalenLanguage;
    const $ = (id) => document.getElementById(id);

    // The map's height for its width: the block's plan with the bands above and below it.
    const aspect = 0.7;

    let m = null;
    let page = null;
    // The map outside practice; while practice runs, whether a problem read from a map has its
    // map shown.
    let shown = false;
    let practiceShown = false;
    // The problem shown is read from a map: its map carries its givens and may be shown.
    let givens = false;
    let context = null;

    // Whether the map is in sight now: outside practice as the user left it, during practice
    // only for a problem read from a map.
    function visible() {
        return KorvalenPractice.running() ? givens && practiceShown : shown;
    }

    function translate() {
        const words = JSON.parse(m.UTF8ToString(m._kv_map_words()));
        $('map-open').textContent = L.plain(words.menu);
        $('map-title').textContent = L.plain(words.menu);
        $('map').setAttribute('aria-label', words.name);
    }

    // The map's size in device pixels for the room the panel leaves it: as wide as the room,
    // or as wide as its height allows. With a whole device pixel ratio the map is a whole
    // number of CSS pixels, which the browser lays out exactly.
    function mapSize() {
        const room = $('map-room');
        const ratio = window.devicePixelRatio || 1;
        const whole = Math.abs(ratio - Math.round(ratio)) < 0.001 && ratio >= 1;
        const across = Math.min(room.clientWidth, Math.floor(room.clientHeight / aspect));
        if (whole) {
            const each = Math.round(ratio);
            return {
                width: Math.max(1, across) * each, height: Math.max(1, Math.floor(across * aspect)) * each, ratio: each,
            };
        }
        const width = Math.max(1, Math.floor(across * ratio));
        return { width, height: Math.max(1, Math.floor(width * aspect)), ratio };
    }

    // The canvas at its size in CSS pixels that shows one map pixel on each device pixel,
    // its corner moved onto a whole device pixel.
    function place(canvas, size) {
        canvas.style.width = `${size.width / size.ratio}px`;
        canvas.style.height = `${size.height / size.ratio}px`;
        canvas.style.marginLeft = '0px';
        canvas.style.marginTop = '0px';
        const corner = canvas.getBoundingClientRect();
        const offset = (v) => (Math.ceil(v * size.ratio - 1e-6) - v * size.ratio) / size.ratio;
        canvas.style.marginLeft = `${offset(corner.left)}px`;
        canvas.style.marginTop = `${offset(corner.top)}px`;
    }

    // The map of the scene's setting now, painted again where the setting or the size changed.
    function sceneChanged() {
        if (!visible()) {
            return;
        }
        const canvas = $('map');
        const size = mapSize();
        if (canvas.width !== size.width || canvas.height !== size.height) {
            canvas.width = size.width;
            canvas.height = size.height;
            context = null;
        }
        place(canvas, size);
        const painted = m._kv_map_paint(size.width, size.height, size.ratio) === 1;
        if (!painted && context) {
            return;
        }
        context = context || canvas.getContext('2d', { alpha: false });
        const at = m._kv_map_rgba();
        const bytes = new Uint8ClampedArray(m.HEAPU8.buffer, at, size.width * size.height * 4);
        context.putImageData(new ImageData(bytes, size.width, size.height), 0, 0);
        $('map-values').textContent = m.UTF8ToString(m._kv_map_values());
    }

    // The panel, the menu entry and the map as `visible()` has them.
    function update() {
        const running = KorvalenPractice.running();
        $('map-panel').hidden = !visible();
        $('map-open').disabled = running && !givens;
        $('map-open').setAttribute('aria-pressed', String(running ? givens && practiceShown : shown));
        context = null;
        page.arrange();
        sceneChanged();
    }

    // Shows the map beside the drawing, or hides it; the explanation, which shares its place,
    // closes as it opens. While practice runs this is the map of a problem read from a map,
    // and the explanation, which practice keeps closed, stays as it was for afterwards.
    function setShown(on) {
        if (KorvalenPractice.running()) {
            practiceShown = on;
        } else {
            shown = on;
            if (on && KorvalenTeaching.explaining()) {
                KorvalenTeaching.setExplaining(false);
            }
        }
        update();
        page.save();
    }

    function toggle() {
        if (!KorvalenPractice.running()) {
            setShown(!shown);
        } else if (givens) {
            setShown(!practiceShown);
        }
    }

    // Practice starts: a problem read from a map shows its map where the map was shown before.
    function practiceStarted() {
        practiceShown = shown;
        givens = false;
        update();
    }

    // The practice round's problem shown: read from a map, its map carries its givens and may
    // be shown; any other problem's map is hidden, as its values would give the answer away.
    function problemShown() {
        givens = m._kv_map_givens(1) === 1;
        update();
    }

    // Practice ends: the map shows its own values again, as it was before practice.
    function practiceEnded() {
        m._kv_map_givens(0);
        givens = false;
        update();
    }

    return {
        attach(module, pageFunctions) {
            m = module;
            page = pageFunctions;
            translate();
        },
        sceneChanged,
        setShown,
        toggle,
        practiceStarted,
        problemShown,
        practiceEnded,
        // The map outside practice, as the page keeps it.
        shown: () => shown,
        // Whether the map is in sight now (see visible()), and during practice whether a
        // problem read from a map has it shown.
        visible,
        practiceShown: () => practiceShown,
    };
})();
