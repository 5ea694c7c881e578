// The ground on the page, as the desktop's ground dialog sets it: the plane of the slope, or a
// valley whose side slope, floor gradient and the way its floor falls the user chooses by
// touch, mouse or keys. Every change goes to the scene at once and the drawing, the
// explanation and the map follow; a valley the block cannot show is refused by the module
// and the dialog says why, in the desktop's words.
'use strict';

const KorvalenGround = (() => {
    const L = KorvalenLanguage;
    const $ = (id) => document.getElementById(id);
    const tr = (text) => L.tr('GroundDialog', text);

    let m = null;
    let page = null;

    function translate() {
        $('ground-open').textContent = L.plain(L.tr('TForm1', '&Ground...'));
        $('ground-valley').setAttribute('aria-label', tr('The ground is a valley instead of the plane of the slope'));
        $('ground-side').setAttribute('aria-label', tr("Slope of the valley's sides in degrees"));
        $('ground-gradient').setAttribute('aria-label', tr("Gradient of the valley's floor in degrees"));
        $('ground-falls').setAttribute('aria-label', tr("The way the valley's floor falls"));
    }

    // A whole number of degrees within the control's limits, or null for a text that is none.
    function degreesOf(control) {
        const value = Number(control.value);
        if (control.value.trim() === '' || !Number.isFinite(value)) {
            return null;
        }
        return Math.max(Number(control.min), Math.min(Number(control.max), Math.round(value)));
    }

    function enableValues(on) {
        for (const id of ['ground-side', 'ground-gradient', 'ground-falls']) {
            $(id).disabled = !on;
        }
    }

    // The dialog's choice handed to the scene: taken, or refused with the reason. A problem
    // shown meanwhile keeps its setting, and the dialog goes.
    function apply() {
        if (page.texts().settingLocked) {
            close();
            return;
        }
        const valley = $('ground-valley').checked;
        enableValues(valley);
        const side = degreesOf($('ground-side'));
        const gradient = degreesOf($('ground-gradient'));
        if (valley && (side === null || gradient === null)) {
            return;
        }
        const taken = m._kv_ground(valley ? 1 : 0, side ?? 0, gradient ?? 0, $('ground-falls').value.charCodeAt(0)) === 1;
        $('ground-refusal').textContent = taken ? '' : tr("The block cannot show this valley from its view: a side or the floor would be seen from beneath, or the floor would fall below the block's base.");
        if (taken) {
            page.refresh();
        }
    }

    function close() {
        if ($('ground-dialog').open) {
            $('ground-dialog').close();
        }
    }

    // Beside the drawing, as the desktop's dialog is a window of its own: the drawing stays
    // in sight and follows every change. Placed over the bottom of the drawing's room, above
    // the status bar, where the block's ground is not.
    function place() {
        const status = $('status').getBoundingClientRect();
        $('ground-dialog').style.bottom = `${Math.max(8, window.innerHeight - status.top + 8)}px`;
    }

    // The ground of the setting as the dialog opens.
    function open() {
        const t = page.texts();
        if (t.settingLocked) {
            return;
        }
        if ($('ground-dialog').open) {
            $('ground-valley').focus();
            return;
        }
        const valley = t.valleySlope >= 0;
        $('ground-valley').checked = valley;
        if (valley) {
            $('ground-side').value = String(t.valleySlope);
            $('ground-gradient').value = String(t.valleyGradient);
            $('ground-falls').value = t.valleyFalls;
        }
        enableValues(valley);
        $('ground-refusal').textContent = '';
        place();
        $('ground-dialog').show();
        $('ground-valley').focus();
    }

    function wire() {
        $('ground-open').addEventListener('click', open);
        // Escape closes it as it closes the page's other dialogs; the focus goes back to the
        // menu.
        $('ground-dialog').addEventListener('keydown', (event) => {
            if (event.key === 'Escape') {
                event.preventDefault();
                close();
            }
        });
        $('ground-dialog').addEventListener('close', () => $('ground-open').focus());
        window.addEventListener('resize', () => {
            if ($('ground-dialog').open) {
                place();
            }
        });
        $('ground-valley').addEventListener('change', apply);
        $('ground-falls').addEventListener('change', apply);
        for (const id of ['ground-side', 'ground-gradient']) {
            $(id).addEventListener('input', apply);
            // A number typed past a limit shows the limit it was taken at.
            $(id).addEventListener('change', () => {
                const degrees = degreesOf($(id));
                if (degrees !== null) {
                    $(id).value = String(degrees);
                }
            });
        }
    }

    // The ground of a kept setting given back to the scene (after the setting itself, which
    // puts the plane back).
    function restore(valley) {
        if (valley) {
            m._kv_ground(1, valley.sideSlope, valley.gradient, valley.falls.charCodeAt(0));
        }
    }

    return {
        attach(module, pageFunctions) {
            m = module;
            page = pageFunctions;
            translate();
            wire();
        },
        restore,
        close,
    };
})();
