// The small framework the camera rule scripts are written against: namespaces, property
// copying and two tests, plus indexOf and remove on arrays. CreateGlobalNamespace and print
// are supplied by the host.
// The argument checks of apply and applyIf: two arguments, both of type "object".
function ExtPairOk(argCount, DstObj, SrcObj) {
    if (argCount !== 2) {
        print("ERROR: mismatched argument numbers");
        return false;
    }
    if (typeof DstObj !== "object") {
        print("ERROR: DstObj is not an object");
        return false;
    }
    if (typeof SrcObj !== "object") {
        print("ERROR: SrcObj is not an object");
        return false;
    }
    return true;
}

var Ext = {
    namespace: function (strNamespacePath) {
        if (arguments.length !== 1) {
            print("ERROR: mismatched argument numbers");
            return;
        }
        if (typeof strNamespacePath !== "string") {
            print("ERROR: strNamespacePath is not a string");
            return;
        }
        CreateGlobalNamespace(strNamespacePath);
    },

    apply: function (DstObj, SrcObj) {
        if (!ExtPairOk(arguments.length, DstObj, SrcObj)) {
            return;
        }
        for (var key in SrcObj) {
            DstObj[key] = SrcObj[key];
        }
    },

    // Fills what DstObj lacks from SrcObj, depth first; a copied object is shared, not cloned.
    applyIf: function (DstObj, SrcObj) {
        if (!ExtPairOk(arguments.length, DstObj, SrcObj)) {
            return;
        }
        for (var key in SrcObj) {
            if (typeof DstObj[key] === "undefined") {
                DstObj[key] = SrcObj[key];
            }
            if (typeof SrcObj[key] === "object") {
                Ext.applyIf(DstObj[key], SrcObj[key]);
            }
        }
    },

    isEmpty: function (v) {
        if (arguments.length !== 1) {
            print("ERROR: mismatched argument number");
            return false;
        }
        return v === undefined || v === null || v === "" || (v instanceof Array && v.length === 0);
    },

    isNumber: function (v) {
        if (arguments.length !== 1) {
            print("ERROR: mismatched argument number");
            return false;
        }
        if (typeof v === "number") {
            return !isNaN(v);
        }
        return isFinite(v);
    }
};

Ext.applyIf(Array.prototype, {
    indexOf: function (o, from) {
        var len = this.length;
        from = from || 0;
        from += (from < 0) ? len : 0;
        for (; from < len; ++from) {
            if (this[from] === o) {
                return from;
            }
        }
        return -1;
    },
    remove: function (o) {
        var index = this.indexOf(o);
        if (index !== -1) {
            this.splice(index, 1);
        }
        return this;
    }
});
