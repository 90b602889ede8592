#include "orvandomain.h"

int main(int argc, char *argv[])
{
    return orvandoMain(argc, argv);
}
