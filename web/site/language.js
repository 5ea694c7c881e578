// The page's language: German where the browser prefers it, English otherwise, with the
// desktop's own translation (translations.de.json, made from the same translation file at
// build time). "?lang=de" or "?lang=en" in the address chooses for one visit.
'use strict';

const KorvalenLanguage = (() => {
    // The first of the browser's languages that the program speaks decides; a preference
    // for English before German keeps the English texts.
    function chosenCode() {
        const asked = new URLSearchParams(window.location.search).get('lang');
        const preferences = asked ? [asked] : (navigator.languages || [navigator.language || 'en']);
        for (const tag of preferences) {
            const code = String(tag).toLowerCase().split('-')[0];
            if (code === 'de' || code === 'en') {
                return code;
            }
        }
        return 'en';
    }

    let table = {};
    const code = chosenCode();

    async function load() {
        if (code !== 'en') {
            const response = await fetch(`translations.${code}.json`);
            if (response.ok) {
                table = await response.json();
            }
        }
        document.documentElement.lang = code;
    }

    // The translation of `text` in the desktop's context of that name, or the text itself.
    function tr(context, text) {
        const messages = table[context];
        return (messages && messages[text]) || text;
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
        code,
        load,
        tr,
        arg,
        plain,
        // English texts show numbers with "."; translated ones with the language's own
        // separator, and a typed number may use either.
        decimalSeparator: () => (code === 'de' ? ',' : '.'),
    };
})();
