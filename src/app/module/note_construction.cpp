// The note that names the build a module belongs to (platform::identite_construction): linked
// into each of the program's modules, read by the code that loads them before it maps them.
__asm__(".pushsection .note.quorvine,\"a\",@note\n"
        ".balign 4\n"
        ".long 9\n"                                        // the name's length, its NUL included
        ".long " QUORVINE_IDENTITE_CONSTRUCTION_TAILLE "\n"  // the identity's length
        ".long 1\n"                                        // the note's type
        ".asciz \"Quorvine\"\n"
        ".balign 4\n"
        ".ascii \"" QUORVINE_IDENTITE_CONSTRUCTION "\"\n"
        ".balign 4\n"
        ".popsection\n");
