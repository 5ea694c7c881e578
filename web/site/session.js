// What survives a reload of the page: the setting (its dip azimuth and its ground too) and
// what the slider sets, the language chosen in the address, whether the explanation or the map
// is open, and a running practice round (its choices, the setting from before it, the steps
// taken in it and whether a problem read from a map has its map shown). Kept in the tab's session storage; a stored value that is not exactly what the
// page writes is ignored and dropped. A setting kept before the page had the azimuth or the
// ground, or a session or round before it had the map, is read as it was.
'use strict';

const KorvalenSession = (() => {
    const key = 'korvalen.session';
    const version = 1;
    const mostSteps = 10000;
    const longestText = 200;

    const isInteger = (v, least, most) => Number.isInteger(v) && v >= least && v <= most;
    const isDirection = (v) => v === 'L' || v === 'R';
    const isFlag = (v) => v === true || v === false;
    const isText = (v) => typeof v === 'string' && v.length <= longestText;
    const isObject = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);

    function isSetting(s) {
        return isObject(s) && isInteger(s.slope, 0, 90) && isDirection(s.slopeDirection)
            && isInteger(s.dip, 0, 90) && isDirection(s.dipDirection)
            && isInteger(s.trueThickness, -2147483648, 2147483647) && isInteger(s.target, 0, 1)
            && (s.dipAzimuth === undefined || isInteger(s.dipAzimuth, 0, 359))
            && (s.valley === undefined || isValley(s.valley));
    }

    // A valley as the ground dialog sets it, within its limits.
    function isValley(v) {
        return isObject(v) && isInteger(v.sideSlope, 0, 60) && isInteger(v.gradient, 0, 45)
            && (v.falls === 'N' || v.falls === 'S');
    }

    function isStep(step) {
        if (!Array.isArray(step)) {
            return false;
        }
        if (step[0] === 'check') {
            return step.length === 2 && isText(step[1]);
        }
        // A prediction's markers: two distances along the front edge and the chosen one.
        if (step[0] === 'markers') {
            return step.length === 4 && Number.isFinite(step[1]) && Number.isFinite(step[2])
                && (step[3] === 0 || step[3] === 1);
        }
        return step.length === 1 && ['no-finite', 'solution', 'new', 'check-prediction'].includes(step[0]);
    }

    function isRound(r) {
        if (r === null) {
            return true;
        }
        const c = isObject(r) ? r.choices : null;
        return isObject(r) && isSetting(r.before) && isObject(c)
            && isInteger(c.seed, 0, 2147483647) && isInteger(c.difficulty, 0, 3)
            && isInteger(c.find, -1, 99) && isFlag(c.special)
            && Array.isArray(r.steps) && r.steps.length <= mostSteps && r.steps.every(isStep)
            && isText(r.answer) && (r.map === undefined || isFlag(r.map));
    }

    function isSession(s) {
        return isObject(s) && s.version === version
            && (s.language === null || (typeof s.language === 'string' && KorvalenLanguage.speaks(s.language)))
            && isSetting(s.setting) && isFlag(s.explaining) && isRound(s.practice)
            && (s.map === undefined || isFlag(s.map));
    }

    // The stored session, or null where there is none or it is not one the page wrote.
    function load() {
        let text = null;
        try {
            text = window.sessionStorage.getItem(key);
        } catch {
            return null; // storage refused (a private window, a blocked site)
        }
        if (text === null) {
            return null;
        }
        try {
            const session = JSON.parse(text);
            if (isSession(session)) {
                return session;
            }
        } catch {
            // not JSON: dropped below
        }
        drop();
        return null;
    }

    function save(session) {
        try {
            window.sessionStorage.setItem(key, JSON.stringify({ version, ...session }));
        } catch {
            // storage full or refused: the page works on without it
        }
    }

    function drop() {
        try {
            window.sessionStorage.removeItem(key);
        } catch {
            // nothing to drop
        }
    }

    // The setting of the scene's texts as the session keeps it.
    function settingOf(texts) {
        return {
            slope: texts.slope, slopeDirection: texts.slopeDirection, dip: texts.dip,
            dipDirection: texts.dipDirection, trueThickness: texts.trueThickness, target: texts.target,
            dipAzimuth: texts.dipAzimuth,
            valley: texts.valleySlope >= 0
                ? { sideSlope: texts.valleySlope, gradient: texts.valleyGradient, falls: texts.valleyFalls }
                : undefined,
        };
    }

    // The dip azimuth of a kept setting as the module takes it: -1 for a setting kept before
    // the page had the azimuth, whose dip direction alone gives it.
    function azimuthOf(setting) {
        return setting.dipAzimuth === undefined ? -1 : setting.dipAzimuth;
    }

    return { load, save, drop, settingOf, azimuthOf, isSession };
})();
