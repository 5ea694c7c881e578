// Opened as a file (file://), the page cannot start: a browser loads neither its module nor
// the terms document from a file. It says so in the reader's language, and how to serve it,
// with the words the build wrote from the catalogues (serve-words.js), and hides every
// control, so that none is shown as if it worked. `opened` tells the page not to start.
'use strict';

const KorvalenFileNotice = (() => {
    const opened = window.location.protocol === 'file:';

    // The language asked for in the address, else the first of the browser's that has words.
    function wordsFor(table) {
        const asked = new URLSearchParams(window.location.search).get('lang');
        for (const tag of [asked, ...(navigator.languages || [navigator.language])]) {
            const code = String(tag || '').toLowerCase().replace('-', '_');
            const match = Object.keys(table).find((key) => key.toLowerCase() === code)
                || Object.keys(table).find((key) => key.toLowerCase() === code.split('_')[0]);
            if (match) {
                return [match, table[match]];
            }
        }
        return ['en', table.en];
    }

    function show() {
        const [code, words] = wordsFor(KorvalenServeWords);
        document.documentElement.lang = code.replace('_', '-');
        for (const part of document.querySelectorAll('body > nav, body > main, body > footer')) {
            part.hidden = true;
        }
        const notice = document.createElement('section');
        notice.id = 'file-notice';
        notice.setAttribute('role', 'alert');
        for (const [tag, text] of [['h1', words.heading], ['p', words.reason], ['p', words.how]]) {
            const element = document.createElement(tag);
            element.textContent = text;
            notice.append(element);
        }
        document.body.prepend(notice);
        document.body.dataset.fileNotice = 'true';
    }

    if (opened) {
        show();
    }
    return { opened };
})();
