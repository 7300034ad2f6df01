#pragma once
// The icon every window of the program shows. Its resource number lives in
// the form layer, which registers the window classes that load it; the
// resource script takes it from here.
#define IDI_MRLAUNCH 1
