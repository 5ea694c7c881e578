// The page's language: "?lang=de" (any language the program speaks; "?lang=pt-BR" for one of
// a region) in the address chooses for the visit, kept through reloads of the tab
// (session.js), also of the address without it; otherwise the language chosen in the page's
// menu, kept for the next visits (local storage); otherwise the first of the browser's
// languages that the program speaks, English where it speaks none. The languages, their
// decimal separators and their translations of the windows' and the page's texts come from
// the module, which compiles in the program's translation catalogues.
//
// A language's code is the catalogue's: "de", or "pt_BR" for Brazilian Portuguese, which only
// a preference for Brazil's ("pt-BR") or for Portuguese of no region ("pt") chooses; a
// preference for Portugal's ("pt-PT") does not.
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

    const storageKey = 'korvalen.language';
    const speaks = (candidate) => languages.some((language) => language.code === candidate);
    // "pt_BR" -> "pt-br", as a language tag compares.
    const tagOf = (text) => String(text).replace(/_/g, '-').toLowerCase();

    // The code of the language a tag ("de-AT", "pt-BR", "pt_br", "pt") asks for, or null: the
    // language of that region, else the language of no region, else for a tag of no region
    // the one region's language the program speaks.
    function codeOf(tag) {
        const wanted = tagOf(tag);
        const primary = wanted.split('-')[0];
        const exact = languages.find((language) => tagOf(language.code) === wanted);
        const plain = languages.find((language) => language.code === primary);
        const regions = languages.filter((language) => tagOf(language.code).startsWith(`${primary}-`));
        const match = exact || plain || (wanted === primary && regions.length === 1 ? regions[0] : null);
        return match ? match.code : null;
    }

    // The language chosen in the menu on an earlier visit, if the page still speaks it.
    function storedCode() {
        try {
            const stored = window.localStorage.getItem(storageKey);
            return stored !== null && speaks(stored) ? stored : null;
        } catch {
            return null; // storage refused (a private window, a blocked site)
        }
    }

    // The language chosen in the address, or the one a reload of the tab keeps.
    function askedCode() {
        const inAddress = new URLSearchParams(window.location.search).get('lang');
        const code = inAddress ? codeOf(inAddress) : null;
        if (code) {
            return code;
        }
        const session = KorvalenSession.load();
        return session ? session.language : null;
    }

    // The address's or the tab's choice, then the menu's, then the first of the browser's
    // languages that the program speaks decides; a preference for English before another
    // keeps the English texts.
    function chosenCode() {
        const kept = asked || storedCode();
        if (kept) {
            return kept;
        }
        for (const tag of navigator.languages || [navigator.language || 'en']) {
            const candidate = codeOf(tag);
            if (candidate) {
                return candidate;
            }
        }
        return 'en';
    }

    // Keeps `chosen` for this and the next visits: the address's or the tab's choice gives
    // way to it.
    function choose(chosen) {
        if (!speaks(chosen)) {
            return false;
        }
        try {
            window.localStorage.setItem(storageKey, chosen);
        } catch {
            // not kept beyond this tab: the session below still holds it for reloads
        }
        asked = storedCode() === chosen ? null : chosen;
        const address = new URL(window.location.href);
        address.searchParams.delete('lang');
        window.history.replaceState(window.history.state, '', address);
        return true;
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
        document.documentElement.lang = tagFor(code);
    }

    // The language tag of a code, as the document's lang attribute takes it: "pt_BR" -> "pt-BR".
    function tagFor(candidate) {
        return String(candidate).replace(/_/g, '-');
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
        // The languages the page speaks, English first: { code, name, decimalSeparator }.
        languages: () => languages,
        choose,
        tagFor,
        load,
        tr,
        arg,
        plain,
        // English texts show numbers with "."; translated ones with the language's own
        // separator, and a typed number may use either.
        decimalSeparator: () => languages.find((language) => language.code === code).decimalSeparator,
    };
})();
