#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace vexa::test {

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

// Runs the vexa program on an embedded store of its own: a fresh temporary folder
// holds the data folder, the settings and the command's input and output, so that
// nothing depends on the developer's home folder or a configured server.
class StoreCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexa-store-cli-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }

    // environment: further NAME=value words for env, before the program.
    CommandRun vexa(const std::string& arguments, const std::string& input = "",
                    const std::string& environment = "")
    {
        std::ofstream(m_root / "in.json") << input;
        const std::string command =
            "env -u ARDELVEXA_DB_DRIVER ARDELVEXA_DATA_DIR='" + (m_root / "data").string() +
            "' XDG_CONFIG_HOME='" + (m_root / "config").string() + "' " + environment + " " + VEXA_CLI_PATH +
            " " + arguments + " < '" + (m_root / "in.json").string() + "' > '" +
            (m_root / "out.txt").string() + "' 2> '" + (m_root / "err.txt").string() + "'";
        const int raw = std::system(command.c_str());
        auto slurp = [](const std::filesystem::path& path) {
            std::ifstream in(path);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(m_root / "out.txt"), slurp(m_root / "err.txt")};
    }

    std::filesystem::path m_root;
};

// A chilled water selection with its costing and the item's mark and quantity, as
// vexa quote add reads it.
inline std::string itemJob(const std::string& mark)
{
    return R"({"Main": {"OptMode": 0, "OptWetBulb": 0, "HeatpipeType": 0, "Finned_Height": 1200,
  "Finned_Width": 1800, "AirFlowRate": 5, "TubeDiameter": "12", "DryBulb_1": 33, "WetBulb_1": 27.5,
  "DryBulb_4": 18, "WetBulb_4": 14, "InletWaterTemp": 6, "OutletWaterTemp": 12},
  "Cost": {"Margin": 35, "ExchangeRate": 1.6},
  "Item": {"Mark": ")" +
           mark + R"(", "Qty": 2}})";
}

} // namespace vexa::test
