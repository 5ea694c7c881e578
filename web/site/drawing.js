// The drawing in the <canvas>: the scene's picture copied rectangle by rectangle as it
// changes, the drawing's size and scale from the room it has, and pointer positions mapped
// back to drawing pixels where the picture is shown reduced.
'use strict';

const KorvalenDrawing = (() => {
    // The smallest drawing that holds the whole block with its annotation (800 x 570 for
    // the program's block): the block's front face 10 pixels above the bottom, centred
    // with its receding faces, 10 pixels above its back edge and 50 beside it.
    const leastWidth = 800;
    const leastHeight = 570;
    const blockWidth = 500;
    const blockHeight = 450;
    const blockDepth = 200;

    // A drawing pixel shown as a whole number of device pixels keeps its square; a reduced
    // drawing may give up at most this part of its size for it.
    const crispLoss = 0.25;

    // The device pixel ratio as a whole number, or null for a fractional one.
    function wholeRatio(ratio) {
        const whole = Math.round(ratio);
        return whole >= 1 && Math.abs(ratio - whole) < 0.001 ? whole : null;
    }

    // The largest scale at which a drawing of `size` fits a room of width x height CSS
    // pixels, never enlarged.
    function fitScale(size, width, height) {
        if (width <= 0 || height <= 0) {
            return 0;
        }
        return Math.min(width / size.width, height / size.height, 1);
    }

    // How a drawing is shown at `scale` on a screen of device pixel ratio `ratio`: with a whole
    // ratio, at a whole number of device pixels for each drawing pixel where that costs at
    // most `crispLoss` of the size (each pixel a crisp square, no smoothing), else smoothly.
    function shownScale(scale, ratio) {
        const whole = wholeRatio(ratio);
        if (whole === null || scale <= 0) {
            return { scale, crisp: false };
        }
        const devicePixels = Math.floor(scale * whole + 1e-9);
        if (devicePixels >= 1 && devicePixels / whole >= scale * (1 - crispLoss)) {
            return { scale: devicePixels / whole, crisp: true };
        }
        return { scale, crisp: false };
    }

    // The drawing for a room of width x height CSS pixels: the room's own size where it holds
    // the least drawing, shown pixel for pixel; otherwise the least drawing, which is cut to the
    // block, shown reduced to fit. `asked` draws at exactly that size (shown reduced where the
    // room is smaller).
    function drawingLayout(width, height, ratio, asked = null) {
        const room = { width: Math.max(0, Math.floor(width)), height: Math.max(0, Math.floor(height)) };
        let size;
        if (asked) {
            size = asked;
        } else if (room.width >= leastWidth && room.height >= leastHeight) {
            size = room;
        } else {
            size = { width: leastWidth, height: leastHeight };
        }
        const shown = shownScale(fitScale(size, room.width, room.height), ratio);
        return {
            width: size.width, height: size.height, scale: shown.scale, crisp: shown.crisp,
            fillsRoom: size === room,
        };
    }

    // The block's box in drawing pixels for a drawing of width x height: its front face and
    // the faces receding from it, as the scene places them.
    function blockBox(width, height) {
        const left = Math.floor(width / 2) - Math.floor(blockWidth / 2) - Math.floor(blockDepth / 2);
        const bottom = height - 10;
        const top = bottom - blockHeight - Math.floor(blockDepth / 2);
        return { left, top, right: left + blockWidth + blockDepth + 1, bottom: bottom + 1 };
    }

    class Drawing {
        constructor(canvas, module) {
            this.canvas = canvas;
            this.context = canvas.getContext('2d', { alpha: false });
            this.module = module;
            this.scale = 1;
            this.copied = 0; // pixels copied to the canvas, for the benchmark
        }

        // A new picture size: the canvas takes the drawing's pixels, shown at `scale`, at
        // `left`, `top` in its room, whole device pixels from the room's corner.
        show(layout, left, top) {
            this.scale = layout.scale;
            if (this.canvas.width !== layout.width || this.canvas.height !== layout.height) {
                this.canvas.width = layout.width;
                this.canvas.height = layout.height;
            }
            const style = this.canvas.style;
            style.width = `${layout.width * layout.scale}px`;
            style.height = `${layout.height * layout.scale}px`;
            style.marginLeft = `${left}px`;
            style.marginTop = `${top}px`;
            this.canvas.classList.toggle('crisp', layout.crisp);
        }

        // Copies the rectangles the scene changed since the last copy. The module keeps the
        // picture in the canvas's byte order; one image over its memory gives each rectangle
        // to the canvas without another copy.
        copyChanged() {
            const m = this.module;
            // The call first: it may grow the module's memory, which replaces the heap's views.
            const taken = m._kv_take_rects();
            const rects = m.HEAP32.subarray(taken >> 2);
            const count = rects[0];
            if (count === 0) {
                return;
            }
            const width = m._kv_width();
            const height = m._kv_height();
            const at = m._kv_rgba();
            if (!this.image || this.image.data.buffer !== m.HEAPU8.buffer || this.imageAt !== at
                || this.image.width !== width || this.image.height !== height) {
                this.image = new ImageData(new Uint8ClampedArray(m.HEAPU8.buffer, at, width * height * 4), width, height);
                this.imageAt = at;
            }
            for (let i = 0; i < count; ++i) {
                const x = rects[1 + 4 * i];
                const y = rects[2 + 4 * i];
                const w = rects[3 + 4 * i];
                const h = rects[4 + 4 * i];
                this.context.putImageData(this.image, 0, 0, x, y, w, h);
                this.copied += w * h;
            }
        }

        // The drawing pixel under a pointer event, as the desktop maps a reduced picture.
        drawingPoint(event) {
            const box = this.canvas.getBoundingClientRect();
            return {
                x: Math.floor((event.clientX - box.left) / this.scale),
                y: Math.floor((event.clientY - box.top) / this.scale),
            };
        }
    }

    return { Drawing, drawingLayout, fitScale, shownScale, blockBox, leastWidth, leastHeight };
})();
