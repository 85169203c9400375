// The program of the layer checks: it does nothing. Each check links one
// layer's library whole, every object in it, with only the layers below it
// and the test double; a call to a higher layer is then an undefined
// reference and the build stops there.
int main() {
    return 0;
}
