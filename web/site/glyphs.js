// The labels' turned glyphs, most of the drawing's glyph table, come as a file of their own
// (glyphs-turned.bin) fetched once the page is ready: the first picture needs only the upright
// faces, and a slow network then brings the page up sooner. Until they arrive a label held on
// the bed is drawn without its text (its release paints the picture whole, with them); when
// they do, the picture is painted again for a problem's labels, and every face is unpacked
// while the page waits for its user. `arrived` settles when they are in the module.
'use strict';

const KorvalenGlyphs = (() => {
    async function fetchApart() {
        const m = KorvalenPage.module();
        const face = m ? m._kv_apart_glyph_face() : -1;
        if (face < 0) {
            return;
        }
        const response = await fetch('glyphs-turned.bin');
        if (!response.ok) {
            throw new Error(`glyphs-turned.bin: ${response.status}`);
        }
        const bytes = new Uint8Array(await response.arrayBuffer());
        const at = m._malloc(bytes.length);
        try {
            m.HEAPU8.set(bytes, at);
            if (!m._kv_give_apart_glyphs(face, at, bytes.length)) {
                throw new Error('glyphs-turned.bin does not belong to this module');
            }
        } finally {
            m._free(at);
        }
        if (!KorvalenPage.pressed()) {
            m._kv_paint_again();
            KorvalenPage.drawing().copyChanged();
        }
        const whenIdle = window.requestIdleCallback || ((call) => setTimeout(call, 200));
        whenIdle(() => m._kv_prepare_glyphs());
        performance.mark('korvalen-glyphs');
        document.body.dataset.glyphs = 'true';
    }

    const arrived = KorvalenPage.ready.then(fetchApart);
    arrived.catch((error) => console.error(`The labels' turned glyphs did not load: ${error.message}`));
    return { arrived };
})();
