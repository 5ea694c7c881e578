// Practice in its panel beside or below the drawing: seeded problems shown on the drawing
// with their labels, the answer checked by the teaching core, the worked solution and the
// round's score, every sentence and label from the module. What was done in a round is kept as a list of steps, so that the page can
// give a reloaded page the same round, problem and score by taking the same steps again.
'use strict';

const KorvalenPractice = (() => {
    const L = KorvalenLanguage;
    const K = () => KorvalenTeaching;
    const $ = (id) => document.getElementById(id);
    const P = (text) => L.plain(L.tr('PracticeWindow', text));

    let m = null;
    let page = null;
    // While practice runs: the setting from before, the problem shown, the round's choices and
    // the steps taken in it: ['check', typed], ['no-finite'], ['solution'], ['new'], and for a
    // prediction ['markers', first, second, chosen] (where the markers were left) and
    // ['check-prediction']. A prediction's markers and the misses of its check are kept with
    // the problem (round.markers, round.tags) to draw them again on a drawing made anew.
    let round = null;
    let wired = false;

    // The choices of a round as the window offers them, "Mixed" first and chosen.
    function showChoiceOptions(select, options) {
        select.replaceChildren(...options.map((option) => {
            const element = document.createElement('option');
            element.value = String(option.value);
            element.textContent = option.text;
            return element;
        }));
        select.value = select.options[0].value;
    }

    function wire() {
        wired = true;
        const offered = K().json(m._kv_practice_choices());
        showChoiceOptions($('practice-difficulty'), offered.difficulties);
        showChoiceOptions($('practice-find'), offered.kinds);
        $('practice-seed').setAttribute('aria-label', P('Seed'));
        $('practice-seed').title = P('The same seed gives the same problems, so a whole class can work on them');
        $('practice-no-finite').title = P('Answers that the outcrop has no finite width');
        $('practice-tolerance').textContent = offered.tolerance;

        // A typed seed counts once Enter is pressed or the box is left.
        $('practice-seed').addEventListener('change', () => startRound());
        $('practice-restart').addEventListener('click', () => startRound());
        $('practice-difficulty').addEventListener('change', () => startRound());
        $('practice-find').addEventListener('change', () => startRound());
        $('practice-special').addEventListener('change', () => startRound());
        $('practice-form').addEventListener('submit', (event) => event.preventDefault());
        $('practice-check').addEventListener('click', () => take(
            round.problem.predict ? ['check-prediction'] : ['check', $('practice-answer').value]));
        $('practice-answer').addEventListener('keydown', (event) => {
            if (event.key === 'Enter') {
                event.preventDefault();
                $('practice-check').click();
            }
        });
        $('practice-answer').addEventListener('input', () => page.save());
        $('practice-no-finite').addEventListener('click', () => take(['no-finite']));
        $('practice-show-solution').addEventListener('click', () => take(['solution']));
        $('practice-new').addEventListener('click', () => take(['new']));
        $('practice-close').addEventListener('click', close);
        $('practice-quiz').addEventListener('click', downloadQuiz);
        $('practice-quiz-count').setAttribute('aria-label', L.plain(L.tr('QuizDialog', 'Number of questions')));
        // Escape closes the panel, as the window's Close button takes it.
        $('practice-panel').addEventListener('keydown', (event) => {
            if (event.key === 'Escape' && !event.defaultPrevented) {
                event.preventDefault();
                close();
            }
        });
    }

    // The round's problem with everything said of it (kv_practice_problem).
    function readProblem() {
        return K().json(m._kv_practice_problem(m._kv_width(), m._kv_height()));
    }

    function choices() {
        return {
            seed: Math.max(0, Math.min(2147483647, Math.trunc(Number($('practice-seed').value) || 0))),
            difficulty: Number($('practice-difficulty').value),
            find: Number($('practice-find').value),
            special: $('practice-special').checked,
        };
    }

    // The port of zlib the quiz's figures are deflated with, fetched the first time a quiz is
    // made rather than with the page, which it would slow on a poor network.
    let pakoLoading = null;
    function loadPako() {
        if (globalThis.pako) {
            return Promise.resolve();
        }
        if (!pakoLoading) {
            pakoLoading = new Promise((resolve, reject) => {
                const script = document.createElement('script');
                script.src = 'pako_deflate.min.js';
                script.onload = () => resolve();
                script.onerror = () => {
                    pakoLoading = null;
                    reject(new Error('pako_deflate.min.js did not load'));
                };
                document.head.append(script);
            });
        }
        return pakoLoading;
    }

    // The quiz for a learning platform of the panel's choices, made by the module as
    // korvalen-render --quiz makes it in the page's language, as a download.
    async function quizBytes() {
        await loadPako();
        const c = choices();
        const count = Math.max(1, Math.min(200, Math.trunc(Number($('practice-quiz-count').value) || 30)));
        const size = m._kv_quiz(count, c.seed, c.difficulty, c.special ? 1 : 0, c.find);
        const at = m._kv_quiz_bytes();
        return { seed: c.seed, bytes: m.HEAPU8.slice(at, at + size) };
    }

    async function downloadQuiz() {
        const quiz = await quizBytes();
        if (quiz.bytes.length === 0) {
            return;
        }
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([quiz.bytes], { type: 'application/xml' }));
        link.download = `korvalen-quiz-seed-${quiz.seed}.xml`;
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }

    // A choice the lists do not hold (a round kept from an older page) falls back to "Mixed".
    function choose(select, value) {
        select.value = String(value);
        if (select.selectedIndex < 0) {
            select.selectedIndex = 0;
        }
        return Number(select.value);
    }

    function showChoices(c) {
        $('practice-seed').value = String(c.seed);
        c.difficulty = choose($('practice-difficulty'), c.difficulty);
        c.find = choose($('practice-find'), c.find);
        $('practice-special').checked = c.special;
    }

    // A new round from the panel's choices (or the given ones), its first problem shown.
    function startRound(given = null, focus = true) {
        const c = given || choices();
        showChoices(c);
        round.choices = c;
        round.steps = [];
        m._kv_practice_start(c.seed, c.difficulty, c.special ? 1 : 0, c.find);
        $('practice-no-finite').hidden = !c.special;
        showProblem(focus);
    }

    // One step of the round, shown and kept.
    function take(step, focus = true) {
        const [kind, typed] = step;
        if (kind === 'check') {
            showVerdict(page.withText(typed, (at) => K().json(m._kv_practice_check(at))), typed, focus);
        } else if (kind === 'markers') {
            // Replaces the last markers' step of the problem: only where they were left counts.
            round.markers = { first: step[1], second: step[2], chosen: step[3] };
            m._kv_place_markers(step[1], step[2], step[3]);
            page.refresh();
            const last = round.steps[round.steps.length - 1];
            if (last && last[0] === 'markers') {
                round.steps.pop();
            }
        } else if (kind === 'check-prediction') {
            const check = K().json(m._kv_practice_check_prediction());
            if (check.verdict !== 'invalid') {
                round.tags = [check.nearTag, check.farTag];
                page.withTexts(round.tags, (pointers) => m._kv_reveal_prediction(...pointers));
                page.refresh();
            }
            showVerdict(check, '', focus);
        } else if (kind === 'no-finite') {
            showVerdict(K().json(m._kv_practice_check_no_finite()), '', focus);
        } else if (kind === 'solution') {
            showSolution();
        } else {
            m._kv_practice_next();
            showProblem(focus);
        }
        round.steps.push(step);
        page.save();
    }

    // The problem's setting on the drawing with its labels, "?" for what is asked; drawn again
    // whenever the drawing is made anew (a new size).
    function drawProblem() {
        const p = round.problem;
        m._kv_show_settings(p.slope, p.slopeDirection.charCodeAt(0), p.dip, p.dipDirection.charCodeAt(0), p.thickness, p.dipAzimuth);
        m._kv_paint();
        const labels = p.labels;
        if (p.predict) {
            // The markers instead of the labels, where they were left, and the check's misses.
            page.withText(labels.legend.join('\n'), (at) => m._kv_start_prediction(at));
            if (round.markers) {
                m._kv_place_markers(round.markers.first, round.markers.second, round.markers.chosen);
            }
            if (round.tags) {
                page.withTexts(round.tags, (pointers) => m._kv_reveal_prediction(...pointers));
            }
        } else {
            page.withTexts([labels.widthTag, labels.thicknessTag, labels.legend.join('\n'),
                labels.dipTag, labels.symbolDip],
                (pointers) => m._kv_label_problem(...pointers));
        }
        page.refresh();
    }

    // The drawing takes the keys and the pointer while a prediction is asked and not checked.
    function predicting() {
        if (!round || !round.problem || !round.problem.predict) {
            return false;
        }
        const markers = K().json(m._kv_markers());
        return markers !== null && !markers.revealed;
    }

    // A marker's step (see DiagramScene): a press or a drag at a drawing pixel, a key's step of
    // pixels to the right, or the switch; then where the markers are is kept.
    function marker(kind, a = 0, b = 0) {
        if (kind === 'press') {
            m._kv_press_marker(a, b);
        } else if (kind === 'drag') {
            m._kv_drag_marker(a, b);
        } else if (kind === 'step') {
            m._kv_step_marker(a);
        } else {
            m._kv_switch_marker();
        }
        page.refresh();
        const at = K().json(m._kv_markers());
        take(['markers', at.first, at.second, at.chosen], false);
    }

    // The arrow keys move the chosen marker, by ten with Shift; Space chooses the other.
    function markerKey(event) {
        if (!predicting()) {
            return;
        }
        const step = event.shiftKey ? 10 : 1;
        if (event.key === 'ArrowLeft' || event.key === 'ArrowRight') {
            event.preventDefault();
            marker('step', event.key === 'ArrowLeft' ? -step : step);
        } else if (event.key === ' ') {
            event.preventDefault();
            marker('switch');
        }
    }

    function showProblem(focus) {
        round.problem = readProblem();
        round.markers = null;
        round.tags = null;
        const p = round.problem;
        // A problem read from a map has its givens on the map, which takes its place beside
        // the panel before the problem is drawn at the drawing's size.
        KorvalenMap.problemShown();
        drawProblem();
        // A prediction is answered on the drawing, which takes the focus for its keys.
        $('practice-answer-row').hidden = p.predict;
        // A quiz's questions take numbers: a kind marked on the drawing makes none.
        $('practice-quiz').disabled = p.predict;
        $('practice-no-finite').hidden = p.predict || !round.choices.special;
        $('drawing').classList.toggle('predicting', p.predict);
        $('practice-round').textContent = p.round;
        $('practice-problem').textContent = p.statement;
        $('practice-tolerance').textContent = p.tolerance;
        $('practice-answer').value = '';
        $('practice-verdict').textContent = '';
        $('practice-solution').hidden = true;
        showScore(p);
        if (focus) {
            (p.predict ? $('drawing') : $('practice-answer')).focus({ preventScroll: true });
        }
    }

    function showVerdict(check, typed, focus) {
        $('practice-answer').value = typed;
        $('practice-verdict').textContent = check.text;
        if (check.verdict === 'invalid') {
            if (focus) {
                $('practice-answer').focus({ preventScroll: true });
                $('practice-answer').select();
            }
            return;
        }
        showSolution();
    }

    function showSolution() {
        m._kv_practice_reveal();
        // The true outcrop of a prediction shown before any guess, without misses.
        if (round.problem.predict && !round.tags) {
            round.tags = ['', ''];
            page.withTexts(round.tags, (pointers) => m._kv_reveal_prediction(...pointers));
            page.refresh();
        }
        const p = readProblem();
        const solution = $('practice-solution');
        K().showLines(solution, p.solution);
        solution.hidden = false;
        showScore(p);
    }

    function showScore(p) {
        $('practice-score').textContent = p.score;
    }

    // The panel in practice; the setting's controls follow the scene, which locks them while a
    // problem is shown.
    function setLocked(locked) {
        $('explain-open').disabled = locked;
        document.body.classList.toggle('practising', locked);
        $('practice-open').setAttribute('aria-pressed', String(locked));
        $('practice-panel').hidden = !locked;
        $('explanation').hidden = locked || !K().explaining();
    }

    // Opens the panel with a new round, or brings the open panel forward. `saved` is a round
    // kept by the page (see saved()), taken step by step again.
    function open(saved = null) {
        if (!wired) {
            wire();
        }
        if (round) {
            $('practice-panel').scrollIntoView({ block: 'nearest' });
            $('practice-answer').focus({ preventScroll: true });
            return;
        }
        round = {
            before: saved ? saved.before : KorvalenSession.settingOf(page.texts()),
            problem: null, choices: null, steps: [],
        };
        if (!saved && !$('practice-seed').value) {
            $('practice-seed').value = String(1 + Math.floor(Math.random() * 99999));
        }
        setLocked(true);
        KorvalenMap.practiceStarted();
        // The panel takes its place first, so that the problem is drawn at the drawing's size.
        page.arrange();
        if (saved) {
            startRound(saved.choices, false);
            for (const step of saved.steps) {
                take(step, false);
            }
            $('practice-answer').value = saved.answer;
            if (saved.map !== undefined) {
                KorvalenMap.setShown(Boolean(saved.map));
            }
            $('practice-answer').focus({ preventScroll: true });
        } else {
            startRound();
        }
        page.save();
    }

    // Closing practice gives the drawing back the setting it had before.
    function close() {
        if (!round) {
            return;
        }
        const b = round.before;
        round = null;
        $('drawing').classList.remove('predicting');
        $('practice-answer-row').hidden = false;
        setLocked(false);
        m._kv_clear_problem();
        m._kv_show_settings(b.slope, b.slopeDirection.charCodeAt(0), b.dip, b.dipDirection.charCodeAt(0), b.trueThickness,
            KorvalenSession.azimuthOf(b));
        KorvalenGround.restore(b.valley);
        m._kv_target(b.target);
        KorvalenMap.practiceEnded();
        page.arrange();
        page.refresh();
        K().sceneChanged();
        page.save();
        $('practice-open').focus({ preventScroll: true });
    }

    return {
        attach(module, pageFunctions) {
            m = module;
            page = pageFunctions;
        },
        open,
        close,
        // The bytes of the quiz of the panel's choices, and its seed.
        quizBytes,
        running: () => round !== null,
        predicting,
        marker,
        markerKey,
        // A prediction's markers as the module gives them (see kv_markers), or null.
        markers: () => (m ? K().json(m._kv_markers()) : null),
        // The setting closing practice gives back, or null.
        settingBefore: () => (round ? round.before : null),
        problem: () => (round ? round.problem : null),
        // The problem drawn again on a drawing made anew.
        drawingResized() {
            if (round && round.problem) {
                drawProblem();
            }
        },
        // What a reloaded page needs to take up the round again, or null.
        saved: () => (round && round.choices ? {
            before: round.before, choices: round.choices, steps: round.steps,
            answer: $('practice-answer').value, map: KorvalenMap.practiceShown(),
        } : null),
    };
})();
