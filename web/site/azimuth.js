// The bed's dip azimuth on the page: a range from 0 to 359 degrees with its value line, set
// by touch, mouse and keys (the arrows by one degree, Page Up and Page Down by fifteen, both
// wrapping from 359 to 0 and back, Home and End to the ends), forwarding every change to the
// scene and showing the azimuth the scene reports after each of its steps.
'use strict';

const KorvalenAzimuth = (() => {
    const L = KorvalenLanguage;
    const $ = (id) => document.getElementById(id);
    const page = 15;
    const steps = { ArrowUp: 1, ArrowRight: 1, ArrowDown: -1, ArrowLeft: -1, PageUp: page, PageDown: -page };

    let m = null;
    let refresh = () => {};
    let shown = null; // the azimuth the value line and the descriptions show

    const normal = (degrees) => ((degrees % 360) + 360) % 360;

    function lineOf(azimuth) {
        return L.plain(L.arg(L.tr('TForm1', 'Dip azi&muth: %1\u00B0'), azimuth));
    }

    function set(azimuth) {
        m._kv_dip_azimuth(normal(azimuth));
        refresh();
    }

    function key(event) {
        const control = $('azimuth');
        const now = Number(control.value);
        let value;
        if (event.key in steps) {
            value = normal(now + steps[event.key]);
        } else if (event.key === 'Home' || event.key === 'End') {
            value = event.key === 'Home' ? 0 : 359;
        } else {
            return;
        }
        event.preventDefault();
        if (value !== now) {
            control.value = String(value);
            set(value);
        }
    }

    // The captions in the page's language.
    function translate() {
        $('azimuth').setAttribute('aria-label', L.tr('TForm1', 'Dip azimuth'));
    }

    // What the scene's controls say: the azimuth, and whether a problem locks the setting.
    function show(texts) {
        const control = $('azimuth');
        if (Number(control.value) !== texts.dipAzimuth) {
            control.value = String(texts.dipAzimuth);
        }
        control.disabled = texts.settingLocked;
        if (shown !== texts.dipAzimuth) {
            shown = texts.dipAzimuth;
            $('azimuth-line').textContent = lineOf(texts.dipAzimuth);
            control.setAttribute('aria-valuetext', `${texts.dipAzimuth}\u00B0`);
            $('azimuth-description').textContent = L.arg(L.tr('TForm1',
                '%1 degrees clockwise from north, 90 east and 270 west. The arrow keys turn it by 1 degree, Page Up and Page Down by 15.'),
            texts.dipAzimuth);
        }
    }

    function attach(module, pageFunctions) {
        m = module;
        refresh = pageFunctions.refresh;
        translate();
        const control = $('azimuth');
        control.addEventListener('input', () => set(Number(control.value)));
        control.addEventListener('keydown', key);
    }

    return { attach, show, lineOf };
})();
