// The drawing in the <canvas>: the scene's picture copied rectangle by rectangle as it
// changes, the drawing's size from the room it has, and pointer positions mapped back to
// drawing pixels where the picture is shown reduced.
'use strict';

const KorvalenDrawing = (() => {
    // The smallest drawing that holds the whole block with its annotation (800 x 570 for
    // the program's block). A smaller room shows this drawing reduced.
    const leastWidth = 800;
    const leastHeight = 570;

    // The drawing's size for a room of width x height CSS pixels: the room's own, or the
    // least drawing stretched to the room's proportions along the side that has room, so
    // that the reduced drawing fills the room.
    function drawingSize(width, height) {
        if (width >= leastWidth && height >= leastHeight) {
            return { width, height };
        }
        if (width <= 0 || height <= 0) {
            return { width: leastWidth, height: leastHeight };
        }
        if (width * leastHeight <= height * leastWidth) {
            const stretched = Math.ceil((height * leastWidth) / width);
            return { width: leastWidth, height: Math.max(leastHeight, stretched) };
        }
        const stretched = Math.ceil((width * leastHeight) / height);
        return { width: Math.max(leastWidth, stretched), height: leastHeight };
    }

    class Drawing {
        constructor(canvas, module) {
            this.canvas = canvas;
            this.context = canvas.getContext('2d', { alpha: false });
            this.module = module;
            this.scale = 1;
            this.copied = 0; // pixels copied to the canvas, for the benchmark
        }

        // A new picture size: the canvas takes the drawing's pixels, shown at `scale`.
        setSize(width, height, scale) {
            this.scale = scale;
            if (this.canvas.width !== width || this.canvas.height !== height) {
                this.canvas.width = width;
                this.canvas.height = height;
            }
            this.canvas.style.width = `${width * scale}px`;
            this.canvas.style.height = `${height * scale}px`;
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

    // The scale at which a drawing is shown in a room: never enlarged.
    function viewScale(drawing, width, height) {
        if (width <= 0 || height <= 0) {
            return 1;
        }
        return Math.min(width / drawing.width, height / drawing.height, 1);
    }

    return { Drawing, drawingSize, viewScale };
})();
