// The arrangement of the page around the drawing: the controls in a column beside it or in
// rows above it, an open panel (the explanation, practice or the map) beside it or below it, and the
// panel's size. Of the arrangements the one that shows the drawing largest is taken, the
// column and the panel beside the drawing where they do equally well, as the desktop
// docks its panels; a panel never lies over the drawing.
'use strict';

const KorvalenArrangement = (() => {
    // The least and most size of a panel beside the drawing (its width) and below it (its
    // height), in CSS pixels; on a low screen (a phone held sideways) narrower beside it.
    // Below the drawing a panel takes all the height the drawing leaves.
    const panelSizes = {
        explanation: { side: [280, 480], below: [160, Infinity] },
        practice: { side: [300, 480], below: [210, Infinity] },
        map: { side: [280, 480], below: [180, Infinity] },
        // A problem read from a map: its map beside the practice panel (or below it), each
        // panel as large as practice's alone would be at least.
        'practice-map': { side: [300, 480], below: [210, Infinity], count: 2 },
    };
    const lowPanelSizes = {
        explanation: { side: [240, 480], below: [160, Infinity] },
        practice: { side: [280, 480], below: [210, Infinity] },
        map: { side: [240, 480], below: [160, Infinity] },
        'practice-map': { side: [280, 480], below: [210, Infinity], count: 2 },
    };
    // Below this height the control column draws its parts closer together.
    const lowHeight = 480;

    const candidates = [
        { controls: 'side', panel: 'side' }, { controls: 'side', panel: 'below' },
        { controls: 'top', panel: 'side' }, { controls: 'top', panel: 'below' },
    ];

    // `settle` is called once the classes are set, for what follows from them (the status
    // bar's panels take the font of the arrangement).
    let settle = () => {};

    function apply(candidate, panelSize) {
        const body = document.body;
        body.classList.toggle('controls-top', candidate.controls === 'top');
        body.classList.toggle('panel-below', candidate.panel === 'below');
        document.documentElement.style.setProperty('--panel-size', `${panelSize}px`);
        settle();
    }

    // The drawing's shown scale and the panel's size for one arrangement, measured on the page.
    function measure(work, candidate, sizes, layoutOf) {
        if (!sizes) {
            apply(candidate, 0);
            const room = document.getElementById('drawing-room');
            return { scale: layoutOf(room.clientWidth, room.clientHeight).scale, panelSize: 0 };
        }
        const [least, most] = sizes[candidate.panel];
        // Two panels side by side (or one above the other) each take the panel's size.
        const count = sizes.count || 1;
        apply(candidate, least);
        const width = work.clientWidth;
        const height = work.clientHeight;
        const across = candidate.panel === 'side';
        const layout = across ? layoutOf(width - count * least, height) : layoutOf(width, height - count * least);
        // The drawing keeps what it needs at its scale (the least drawing at full size); the
        // panel takes the rest, as much as it may.
        const full = layout.fillsRoom;
        const needed = across
            ? (full ? KorvalenDrawing.leastWidth : Math.ceil(layout.width * layout.scale))
            : (full ? KorvalenDrawing.leastHeight : Math.ceil(layout.height * layout.scale));
        const room = across ? width : height;
        const panelSize = Math.max(least, Math.min(most, Math.floor((room - needed) / count)));
        return { scale: layout.scale, panelSize };
    }

    // Whether the control column beside the drawing holds its parts in its height: a language
    // whose captions wrap can need more than a low screen has, and the controls then stand
    // above the drawing instead.
    function columnFits(candidate) {
        const controls = document.getElementById('controls');
        const setting = document.getElementById('setting-controls');
        return candidate.controls !== 'side'
            || (controls.scrollHeight <= controls.clientHeight + 1 && setting.scrollHeight <= setting.clientHeight + 1);
    }

    // Arranges the page for the panel shown (null, 'explanation', 'practice', 'map', or
    // 'practice-map' for both of those);
    // `layoutOf(width, height)` gives the drawing's layout for a room of that size.
    function arrange(panel, layoutOf, settled = () => {}) {
        settle = settled;
        const low = window.innerHeight < lowHeight;
        document.body.classList.toggle('low', low);
        const work = document.getElementById('work');
        const sizes = panel ? (low ? lowPanelSizes : panelSizes)[panel] : null;
        const tried = panel ? candidates : candidates.filter((c) => c.panel === 'side');
        let best = null;
        for (const candidate of tried) {
            const result = { candidate, ...measure(work, candidate, sizes, layoutOf), fits: columnFits(candidate) };
            if (!best || (result.fits && !best.fits) || (result.fits === best.fits && result.scale > best.scale + 1e-9)) {
                best = result;
            }
        }
        apply(best.candidate, best.panelSize);
        return best;
    }

    return { arrange, panelSizes };
})();
