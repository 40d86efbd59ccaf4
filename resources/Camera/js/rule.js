// Stream rules: the constraint and execution texts that come with a camera's capability are
// rewritten for the current choices (placeholders become numbers, resolution names their
// indexes) and then evaluated. A rewritten text is evaluated only when the host's check
// finds nothing in it but numbers, reso, fps, cbr, true, false, parentheses and operators;
// anything else ends the run with an error, as a malformed text does.
Ext.namespace("ULVO.TQ.RB.Rule");

(function () {
    var R = ULVO.TQ.RB.Rule;
    R.UTILS = ULVO.TQ.RB.Utils;
    R.confRuleRegExp = /\s*(\(?[^\)]*\)?)\s*(&&|\|\|)?\s*(.*)/;

    // Compiled texts, by text: a camera's rules are few and are evaluated again and again.
    var compiled = {};
    var compiledCount = 0;
    var MAX_COMPILED = 2000;

    // The value of a checked rule text with reso, fps and cbr bound to the given values.
    R.EvalRuleText = function (text, reso, fps, cbr) {
        var fn = Object.prototype.hasOwnProperty.call(compiled, text) ? compiled[text] : undefined;
        if (fn === undefined) {
            if (!CheckRuleText(text)) {
                throw new Error("rule text refused: " + text);
            }
            fn = new Function("reso", "fps", "cbr", "return (" + text + "\n);");
            if (compiledCount >= MAX_COMPILED) {
                compiled = {};
                compiledCount = 0;
            }
            compiled[text] = fn;
            ++compiledCount;
        }
        return fn(reso, fps, cbr);
    };

    // The terms of a rule text, each with the operator that follows it.
    R.SplitTerms = function (text) {
        var terms = [];
        var rest = String(text);
        while (true) {
            var m = R.confRuleRegExp.exec(rest);
            if (!m) {
                break;
            }
            var term = m[1] || "";
            var op = m[2] || "";
            var next = m[3] || "";
            if (term === "" && op === "" && next === "") {
                break;
            }
            terms.push({ term: term, op: op });
            if (next.length >= rest.length) {
                break;
            }
            rest = next;
        }
        return terms;
    };

    function StreamCount(camCapData) {
        var count = camCapData.streamCnt;
        return (Ext.isNumber(count) && Number(count) > 0) ? Number(count) : 0;
    }

    function ResoListOf(camCapData, stmNo, curSel) {
        var stmCap = R.UTILS.GetStmCap(camCapData, { stmNo: stmNo }, curSel);
        return R.UTILS.GetResoListByStmCap(stmCap, curSel.vdoType);
    }

    function Has(text, part) {
        return text.indexOf(part) !== -1;
    }

    R.ReplaceKeywordInConstraintRule = function (camCapData, stmMap, text, curSel) {
        var U = R.UTILS;
        var result = "";
        var terms = R.SplitTerms(text);
        var count = StreamCount(camCapData);
        for (var t = 0; t < terms.length; ++t) {
            var term = terms[t].term;
            for (var n = 1; n <= count; ++n) {
                var key = "stream_" + n;
                var cur = stmMap[n];
                if (Has(term, key + ".reso.cur")) {
                    if (cur) {
                        var resoList = ResoListOf(camCapData, n, curSel);
                        term = U.ReplaceAllResoInRule(term, resoList);
                        term = U.StringReplaceAll(term, key + ".reso.cur", String(U.GetResoIndex(resoList, cur.reso)));
                    } else {
                        term = "(false)";
                    }
                } else if (Has(term, key + ".fps.cur")) {
                    term = cur ? U.StringReplaceAll(term, key + ".fps.cur", String(cur.fps)) : "(false)";
                } else if (Has(term, key + ".cbr.cur")) {
                    term = (cur && cur.bitrateCtrl === 2) ? U.StringReplaceAll(term, key + ".cbr.cur", String(cur.cbr))
                                                           : "(false)";
                } else if (Has(term, key + ".vbr.cur")) {
                    term = (cur && cur.bitrateCtrl === 1) ? U.StringReplaceAll(term, key + ".vbr.cur", String(cur.vbr))
                                                           : "(false)";
                }
            }
            result += term + terms[t].op;
        }
        return result;
    };

    R.ReplaceKeywordInExecutionRule = function (camCapData, stmMap, stmNo, text, curSel) {
        var U = R.UTILS;
        var result = "";
        var previousOp = "";
        var terms = R.SplitTerms(text);
        var count = StreamCount(camCapData);
        for (var t = 0; t < terms.length; ++t) {
            var term = terms[t].term;
            for (var n = 1; n <= count; ++n) {
                var key = "stream_" + n;
                var cur = stmMap[n];
                if (Has(term, key + ".reso.cur") || Has(term, "reso")) {
                    var resoList = ResoListOf(camCapData, stmNo, curSel);
                    term = U.ReplaceAllResoInRule(term, resoList);
                    if (Has(term, key + ".reso.cur")) {
                        if (cur) {
                            var index = U.GetResoIndex(resoList, cur.reso);
                            if (index === -1) {
                                index = resoList ? resoList.length - 1 : -1;
                            }
                            term = U.StringReplaceAll(term, key + ".reso.cur", String(index));
                        } else {
                            term = "";
                        }
                    }
                } else if (Has(term, key + ".fps.cur")) {
                    term = cur ? U.StringReplaceAll(term, key + ".fps.cur", String(cur.fps)) : "";
                } else if (Has(term, key + ".fps.max")) {
                    if (cur) {
                        var stmCap = U.GetStmCap(camCapData, { stmNo: n }, curSel);
                        var fpsList = U.GetFpsListByStmCap(stmCap, curSel.vdoType, cur.reso);
                        term = U.StringReplaceAll(term, key + ".fps.max", String(fpsList[fpsList.length - 1].fps));
                    } else {
                        term = "";
                    }
                }
            }
            if (result !== "" && term !== "") {
                result += previousOp;
            }
            result += term;
            previousOp = terms[t].op;
        }
        return result === "" ? "(true)" : result;
    };

    R.ReplaceKeywordInRule = function (camCapData, rule, stmNo, output, curSel) {
        var stmMap = R.UTILS.GetStmCurMap(curSel);
        output.constraint = R.ReplaceKeywordInConstraintRule(camCapData, stmMap, rule.constraint, curSel);
        output.execution = R.ReplaceKeywordInExecutionRule(camCapData, stmMap, stmNo, rule.execution, curSel);
    };

    R.IsMeetConstraint = function (text) {
        return !!R.EvalRuleText(text, undefined, undefined, undefined);
    };
})();
