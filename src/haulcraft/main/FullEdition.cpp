/*
 * Runs the application as the full edition and returns its exit code.
 */
#include "haulcraft/Application.hpp"

int main() {
    return haulcraft::runApplication(haulcraft::FULL_EDITION);
}
