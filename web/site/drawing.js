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

        // Copies the rectangles the scene changed since the last copy. The scene's pixels are
        // 0xffRRGGBB words; the canvas takes bytes R, G, B, A.
        copyChanged() {
            const m = this.module;
            const rects = m.HEAP32.subarray(m._kv_take_rects() >> 2);
            const count = rects[0];
            if (count === 0) {
                return;
            }
            const width = m._kv_width();
            const pixels = m.HEAPU32.subarray(m._kv_pixels() >> 2);
            for (let i = 0; i < count; ++i) {
                const x = rects[1 + 4 * i];
                const y = rects[2 + 4 * i];
                const w = rects[3 + 4 * i];
                const h = rects[4 + 4 * i];
                const image = this.context.createImageData(w, h);
                const out = new Uint32Array(image.data.buffer);
                for (let row = 0; row < h; ++row) {
                    const from = (y + row) * width + x;
                    const to = row * w;
                    for (let col = 0; col < w; ++col) {
                        const p = pixels[from + col];
                        // 0xAARRGGBB read little-endian as R, G, B, A bytes: swap red and blue.
                        out[to + col] = (p & 0xff00ff00) | ((p & 0xff) << 16) | ((p >> 16) & 0xff);
                    }
                }
                this.context.putImageData(image, x, y);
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
