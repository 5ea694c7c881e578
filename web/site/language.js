// The page's language: German where the browser prefers it, English otherwise, with the
// desktop's own translation (translations.de.json, made from the same translation file at
// build time). "?lang=de" or "?lang=en" in the address chooses for the visit: the choice is
// kept through reloads of the tab (session.js), also of the address without it.
'use strict';

const KorvalenLanguage = (() => {
    // The first of the browser's languages that the program speaks decides; a preference
    // for English before German keeps the English texts.
    function askedCode() {
        const inAddress = String(new URLSearchParams(window.location.search).get('lang') || '').toLowerCase();
        if (inAddress === 'de' || inAddress === 'en') {
            return inAddress;
        }
        const session = KorvalenSession.load();
        return session ? session.language : null;
    }

    const asked = askedCode();

    function chosenCode() {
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
    // The same translations by their texts without the access-key marker, so that a command
    // whose letter moves on the desktop keeps its translation on the page.
    let plainTable = {};
    const code = chosenCode();

    async function load() {
        if (code !== 'en') {
            const response = await fetch(`translations.${code}.json`);
            if (response.ok) {
                table = await response.json();
                plainTable = Object.fromEntries(Object.entries(table).map(([context, messages]) =>
                    [context, Object.fromEntries(Object.entries(messages).map(([text, translated]) =>
                        [plain(text), translated]))]));
            }
        }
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
        code,
        // The language chosen in the address for this tab, or null for the browser's.
        asked: () => asked,
        load,
        tr,
        arg,
        plain,
        // English texts show numbers with "."; translated ones with the language's own
        // separator, and a typed number may use either.
        decimalSeparator: () => (code === 'de' ? ',' : '.'),
    };
})();
