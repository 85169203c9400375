// tv_sums: the driver program.
#include "driver/driver.h"

int main(int argc, char** argv) {
    return tv_main(argc, argv);
}
