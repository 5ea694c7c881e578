// The page's language: the first of the browser's languages that the program speaks, English
// otherwise. The languages, their decimal separators and their translations of the windows'
// and the page's texts come from the module, which compiles in the program's translation
// catalogues. "?lang=de" (any language the program speaks) in the address chooses for the
// visit: the choice is kept through reloads of the tab (session.js), also of the address
// without it.
'use strict';

const KorvalenLanguage = (() => {
    // Until load(): English, the only language the page knows without the module.
    let languages = [{ code: 'en', decimalSeparator: '.' }];
    let code = 'en';
    let asked = null;
    let table = {};
    // The same translations by their texts without the access-key marker, so that a command
    // whose letter moves on the desktop keeps its translation on the page.
    let plainTable = {};

    const speaks = (candidate) => languages.some((language) => language.code === candidate);

    // The language chosen in the address, or the one a reload of the tab keeps.
    function askedCode() {
        const inAddress = String(new URLSearchParams(window.location.search).get('lang') || '').toLowerCase();
        if (speaks(inAddress)) {
            return inAddress;
        }
        const session = KorvalenSession.load();
        return session ? session.language : null;
    }

    // The first of the browser's languages that the program speaks decides; a preference
    // for English before another keeps the English texts.
    function chosenCode() {
        const preferences = asked ? [asked] : (navigator.languages || [navigator.language || 'en']);
        for (const tag of preferences) {
            const candidate = String(tag).toLowerCase().split('-')[0];
            if (speaks(candidate)) {
                return candidate;
            }
        }
        return 'en';
    }

    // Takes the languages from the module, chooses one and makes it the module's.
    function load(module) {
        languages = JSON.parse(module.UTF8ToString(module._kv_languages())).languages;
        asked = askedCode();
        code = chosenCode();
        module.ccall('kv_use_language', 'number', ['string'], [code]);
        table = JSON.parse(module.UTF8ToString(module._kv_catalogue()));
        plainTable = Object.fromEntries(Object.entries(table).map(([context, messages]) =>
            [context, Object.fromEntries(Object.entries(messages).map(([text, translated]) =>
                [plain(text), translated]))]));
        document.documentElement.lang = code;
    }

    // The translation of `text` in the desktop's context of that name, or the text itself.
    function tr(context, text) {
        const messages = table[context];
        const plainMessages = plainTable[context];
        return (messages && messages[text]) || (plainMessages && plainMessages[plain(text)]) || text;
    }

    // "%1", "%2", ... replaced by the arguments, as the desktop's texts take them.
    function arg(text, ...values) {
        return text.replace(/%(\d)/g, (whole, n) =>
            (n >= 1 && n <= values.length ? String(values[n - 1]) : whole));
    }

    // A menu command's text without its access-key marker: "&Save as BMP" -> "Save as BMP".
    function plain(text) {
        return text.replace(/&(.)/g, '$1');
    }

    return {
        get code() {
            return code;
        },
        // The language chosen in the address for this tab, or null for the browser's.
        asked: () => asked,
        // Whether the program speaks the language of this code.
        speaks,
        load,
        tr,
        arg,
        plain,
        // English texts show numbers with "."; translated ones with the language's own
        // separator, and a typed number may use either.
        decimalSeparator: () => languages.find((language) => language.code === code).decimalSeparator,
    };
})();
