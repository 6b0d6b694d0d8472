// The library's exported entry points. The .def exports every name of the
// contract at FirstEntry_<name>: a two-instruction stub that hands the real
// function to one common routine, which runs EnterUiLibrary() (the device
// data read on the first call after the attach, a flag test after that) and
// then jumps to the function with the caller's registers and stack exactly as
// they were. So every entry, whatever its signature, sees the device data,
// and the attach under the loader lock reads no file.
//
// Windows x64 calling convention: arguments in rcx, rdx, r8, r9 (or xmm0 to
// xmm3), the rest on the caller's stack, which the routine leaves untouched;
// rax, r10 and r11 are free at entry. The routine saves the argument
// registers, keeps the stack 16-byte aligned for its call, gives it 32 bytes
// of shadow space and describes its frame for the unwinder.
#include "common/contracts/dproc_funcs.h"
#include "dproc/uni/model/attach/ui_library.h"

extern "C" void ZeplorEnterUiLibrary() noexcept {
  // EnterUiLibrary throws nothing it does not catch; the guard keeps an
  // unforeseen exception from unwinding through the stub.
  try {
    EnterUiLibrary();
  } catch (...) {
  }
}

// At entry rsp is 8 modulo 16 (the caller's return address); five pushes make
// it 0 and 0x60 bytes (shadow space and four xmm slots) keep it there.
asm(R"(
    .text
    .p2align 4
    .def FirstEntryCommon; .scl 3; .type 32; .endef
    .seh_proc FirstEntryCommon
FirstEntryCommon:
    pushq %rcx
    .seh_pushreg %rcx
    pushq %rdx
    .seh_pushreg %rdx
    pushq %r8
    .seh_pushreg %r8
    pushq %r9
    .seh_pushreg %r9
    pushq %rax
    .seh_pushreg %rax
    subq $0x60, %rsp
    .seh_stackalloc 0x60
    .seh_endprologue
    movdqa %xmm0, 0x20(%rsp)
    movdqa %xmm1, 0x30(%rsp)
    movdqa %xmm2, 0x40(%rsp)
    movdqa %xmm3, 0x50(%rsp)
    call ZeplorEnterUiLibrary
    movdqa 0x20(%rsp), %xmm0
    movdqa 0x30(%rsp), %xmm1
    movdqa 0x40(%rsp), %xmm2
    movdqa 0x50(%rsp), %xmm3
    addq $0x60, %rsp
    popq %rax
    popq %r9
    popq %r8
    popq %rdx
    popq %rcx
    jmp *%rax
    .seh_endproc
)");

// One stub per export of the contract: the function's address in rax, then
// the common routine.
#define ZEPLOR_FIRST_ENTRY_STUB(name, ...)                  \
  asm(".text\n"                                             \
      ".p2align 4\n"                                        \
      ".globl FirstEntry_" #name "\n"                       \
      ".def FirstEntry_" #name "; .scl 2; .type 32; .endef\n" \
      "FirstEntry_" #name ":\n"                             \
      "    leaq " #name "(%rip), %rax\n"                    \
      "    jmp FirstEntryCommon\n");
ZEPLOR_DPROC_EXPORTS(ZEPLOR_FIRST_ENTRY_STUB)
#undef ZEPLOR_FIRST_ENTRY_STUB
