// Stand-ins for the codec family writers not built yet: each writes
// nothing, logs the capability it was given and frees what it takes over.
// A family replaces a stand-in by deleting it here and building the routine
// in its own file.
#include "DevCapWriter.h"

#include "DevCapUtil.h"

#include <initializer_list>

namespace {

const std::string kNotWritten = "Error: Do not know how to write special handling attribute 2 ";

// Logs the first capability given, or the fallback name when none is.
void notWritten(std::initializer_list<const CapAttribute *> given, const char *fallback) {
    for (const CapAttribute *capability : given) {
        if (capability != nullptr) {
            DevCapUtil::OUT(kNotWritten + capability->getName());
            return;
        }
    }
    DevCapUtil::OUT(kNotWritten + fallback);
}

} // namespace

// Black and toner control.
}

}

}

}

}

}

}

}

}

}

// Marks, finishing, special sheets and layout.

}

}

}

}

}

}

}

}

}
