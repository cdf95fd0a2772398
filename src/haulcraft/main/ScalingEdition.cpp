/*
 * Runs the application as the scaling edition and returns its exit code.
 */
#include "haulcraft/Application.hpp"

int main() {
    return haulcraft::runApplication(haulcraft::SCALING_EDITION);
}
